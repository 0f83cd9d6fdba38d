/*
 * A control's value becomes an image index, and the index a distance along the bitmap from which
 * the view's rectangle is then filled.
 */
#include "platform/gui/FilmStripControl.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tonalith {

FilmStrip FilmStrip::filling(const SharedBitmap& bitmap, const CRect& view, CPoint offset, bool sideBySide)
{
    const CRect bounds = bitmap ? bitmap->getBounds() : CRect{};
    const int step = sideBySide ? view.width() : view.height();
    const int length = sideBySide ? bounds.width() : bounds.height();
    // A remainder is ignored: a length of 300 with a step of 40 gives 7 images. A view without
    // extent must not reach the division and counts as one.
    return {step > 0 ? std::max(length / step, 1) : 1, step, offset, sideBySide};
}

int FilmStrip::indexFor(float value) const
{
    // Rounding gives the two end images half the range of the others. With 5 images, 0.1 gives 0
    // and 0.4 gives 2.
    const int last = std::max(count, 1) - 1;
    return static_cast<int>(std::lround(static_cast<double>(value) * last));
}

void FilmStrip::draw(CDrawContext& context, const SharedBitmap& bitmap, const CRect& rect, int index) const
{
    // The product is formed in 64 bits and then limited, so a large index cannot overflow.
    const int distance = limitCoordinate(std::int64_t{index} * step);
    if (bitmap)
        bitmap->draw(context, rect, offset + (sideBySide ? CPoint{distance, 0} : CPoint{0, distance}));
}

FilmStripControl::FilmStripControl(const CRect& size, CControlListener* listener, std::int32_t tag,
                                   SharedBitmap background, const FilmStrip& strip)
    : CControl(size, listener, tag, std::move(background)), strip_(strip)
{
}

void FilmStripControl::draw(CDrawContext& context)
{
    strip_.draw(context, getBackground(), getViewSize(), getImageIndex());
}

int FilmStripControl::getImageIndex() const
{
    return strip_.indexFor(getBoundedValue());
}

} // namespace tonalith
