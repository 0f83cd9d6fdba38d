/*
 * Controls that show their value with bitmaps: film strips, an animation, a splash picture and a
 * level meter. The strip classes leave the drawing to FilmStripControl. The splash control draws
 * nothing itself; a press on it opens a Splash overlay, which reads the control's fields and sets
 * the value back to 0 when it is cancelled.
 */
#include "platform/gui/Pictures.h"

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/Overlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tonalith {

// Refers to its control throughout, so the control must be attached when this is made and must
// outlive it.
class CSplashScreen::Splash : public Overlay {
public:
    explicit Splash(CSplashScreen& control) : Overlay(*control.getFrame()), control_(control) {}

    CRect getPaintedArea() const override { return control_.displayRect_; }

    void draw(CDrawContext& context) override
    {
        if (const SharedBitmap& bitmap = control_.getBackground())
            bitmap->draw(context, control_.displayRect_, control_.offset_);
    }

    void cancel() override
    {
        // control_ is read after the close, so the frame must not destroy this object within
        // closeOverlay().
        frame_.closeOverlay();
        control_.changeValueInGesture(0);
    }

private:
    CSplashScreen& control_;
};

// `background` is used twice in one call, so it is not moved: the order in which the arguments are
// evaluated is not fixed.
CMovieBitmap::CMovieBitmap(const CRect& size, CControlListener* listener, std::int32_t tag,
                           const SharedBitmap& background, CPoint offset)
    : FilmStripControl(size, listener, tag, background, FilmStrip::filling(background, size, offset))
{
}

CMovieBitmap::CMovieBitmap(const CRect& size, CControlListener* listener, std::int32_t tag, int subPixmaps,
                           int heightOfOneImage, SharedBitmap background, CPoint offset)
    : FilmStripControl(size, listener, tag, std::move(background), {subPixmaps, heightOfOneImage, offset})
{
}

CMouseEventResult CAutoAnimation::onMouseDown(CPoint /*where*/, CButtonState buttons)
{
    return toggleOnPress(buttons);
}

void CAutoAnimation::onIdle()
{
    // With 4 images the index runs 0, 1, 2, 3, 0, and a value of 0 takes it back to 0. The max()
    // prevents a division by 0 when the strip has no images.
    const int next = getValue() == 0 ? 0 : (image_ + 1) % std::max(getStrip().count, 1);
    if (std::exchange(image_, next) != next)
        setDirty(true);
}

CSplashScreen::CSplashScreen(const CRect& size, CControlListener* listener, std::int32_t tag,
                             SharedBitmap background, const CRect& displayRect, CPoint offset)
    : CControl(size, listener, tag, std::move(background)),
      displayRect_(displayRect.limited()),
      offset_(offset)
{
}

CMouseEventResult CSplashScreen::onMouseDown(CPoint /*where*/, CButtonState buttons)
{
    if ((buttons & kLButton) == 0 || !isAttached())
        return kMouseEventNotHandled;
    getFrame()->openOverlay(std::make_shared<Splash>(*this));
    changeValueInGesture(1);
    // The overlay has the mouse from now on, so the control asks for no release. The release of
    // this click does nothing to the overlay, and the picture stays.
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CVuMeter::CVuMeter(const CRect& size, SharedBitmap onBitmap, SharedBitmap offBitmap, int nbLed,
                   std::int32_t style)
    : CControl(size, nullptr, kNoTag, std::move(offBitmap)),
      onBitmap_(std::move(onBitmap)),
      ledCount_(nbLed),
      horizontal_((style & kHorizontal) != 0)
{
}

void CVuMeter::draw(CDrawContext& context)
{
    drawBackground(context);
    if (!onBitmap_)
        return;

    const double level = getBoundedValue();
    // With 10 lights a level of 0.37 rounds to 4 of them, a share of 0.4. Without a positive count
    // the level is used unrounded.
    const double share = ledCount_ > 0 ? std::round(level * ledCount_) / ledCount_ : level;
    CRect lit = getViewSize();
    if (horizontal_)
        lit.right = lit.left + static_cast<int>(std::lround(share * getWidth()));
    else
        lit.top = lit.bottom - static_cast<int>(std::lround(share * getHeight()));
    // The offset keeps the two bitmaps in line: for a height of 200 and a share of 0.4, the lit
    // part is the lower 80 and its offset is 120 down.
    onBitmap_->draw(context, lit, lit.topLeft() - getViewSize().topLeft());
}

} // namespace tonalith
