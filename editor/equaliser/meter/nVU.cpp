/*
 * Shows two level bars with peak lines by copying from two ready-made images, one with dark
 * stripes and one with lit ones. setLevels() and clicks change the levels or peaks, and
 * updateRows() turns them into rows and asks for a redraw if one moved. The images depend only on
 * the background and the scale, so they are rebuilt in draw() when `scaleDirty_` is set, not for
 * each new level.
 */
#include "editor/equaliser/meter/nVU.h"

#include "platform/gui/CDrawContext.h"
#include "platform/os/Clock.h"

#include <algorithm>
#include <utility>

namespace tonalith {

nVU::nVU(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap fontBitmap)
    : CControl(size, listener, tag),
      font_(std::move(fontBitmap)),
      background_(size),
      scaleImage_(size),
      litImage_(size),
      scale_(0, size.height()),
      peakExpiry_(os::calendarSeconds())
{
    updateRows();
}

void nVU::setLevels(int channels, float left, float right)
{
    constexpr int kHoldSeconds = 5;

    channels_ = channels;
    // Negative levels and NaN become 0, which the scale's power function needs. A single channel
    // feeds both bars.
    levels_ = {std::max(0.0f, left), std::max(0.0f, channels == 1 ? left : right)};
    if (channels == 1)
        peaks_[1] = peaks_[0];

    const std::int64_t now = os::calendarSeconds();
    for (int side = 0; side < kSideCount; ++side) {
        // Both sides share one expiry, so a new peak on either side prolongs the hold of both.
        if (levels_[side] > peaks_[side]) {
            peaks_[side] = levels_[side];
            peakExpiry_ = now + kHoldSeconds;
        }
    }
    // A peak set at second 100 expires at 105 and gives way on the first call from second 106. In
    // the clicked mode it stays until the mouse button resets it.
    if (holdMode_ != kHoldClicked && now > peakExpiry_)
        peaks_ = levels_;
    updateRows();
}

void nVU::setMeterOptions(std::int32_t options)
{
    // Bits 0 and 1 choose the scale, bits 2 and 3 the hold mode: 6 means scale 2 and hold mode 1.
    scale_ = MeterScale(options & 3, getHeight());
    holdMode_ = options >> 2 & 3;
    scaleDirty_ = true;
    updateRows();
    setDirty();
}

std::string nVU::readoutText() const
{
    const std::string first = scale_.readout(peaks_[0]);
    return channels_ == 1 ? first : first + "        " + scale_.readout(peaks_[1]);
}

bool nVU::attached(CViewContainer& parent)
{
    CControl::attached(parent);
    // The scale is painted over this background, so both images have to be built again.
    grabParentBackground(*this, &background_);
    scaleDirty_ = true;
    return true;
}

CMouseEventResult nVU::onMouseDown(CPoint /*where*/, CButtonState buttons)
{
    if ((buttons & kLButton) != 0) {
        peaks_ = levels_;
        updateRows();
    }
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void nVU::updateRows()
{
    for (int side = 0; side < kSideCount; ++side) {
        const Rows rows{scale_.barRow(levels_[side]), scale_.peakRow(peaks_[side])};
        // Levels often change by less than a row, and then nothing needs redrawing.
        if (std::exchange(rows_[side], rows) != rows)
            setDirty();
    }
}

void nVU::buildScale()
{
    if (!std::exchange(scaleDirty_, false))
        return;
    copyPixels(scaleImage_, background_);
    scale_.drawMarks(scaleImage_, font_);
    // Copied after the marks and before the stripes, so that the two images differ in their
    // stripes alone and join without a seam.
    copyPixels(litImage_, scaleImage_);
    scale_.drawBars(scaleImage_, false);
    scale_.drawBars(litImage_, true);
}

void nVU::draw(CDrawContext& context)
{
    buildScale();
    const CDrawContext::Scope ownCoordinates(context, getViewSize(), getViewSize().topLeft());
    for (int side = 0; side < kSideCount; ++side) {
        drawBar(context, side);
        if (holdMode_ != kHoldOff)
            drawPeakLines(context, side);
    }
    setDirty(false);
}

void nVU::drawBar(CDrawContext& context, int side) const
{
    // Multiplying before dividing makes the halves meet at odd widths too: 45 splits into 0 to 22
    // and 22 to 45.
    const int left = side * getWidth() / kSideCount;
    const int right = (side + 1) * getWidth() / kSideCount;
    // Rows count downwards, so the part above the bar's row is dark and the rest lit. At level 0
    // just the margin below the scale comes from the lit image.
    const CRect dark{left, 0, right, rows_[side].bar};
    const CRect lit{left, rows_[side].bar, right, getHeight()};
    scaleImage_.draw(context, dark, dark.topLeft());
    litImage_.draw(context, lit, lit.topLeft());
}

void nVU::drawPeakLines(CDrawContext& context, int side) const
{
    constexpr CColor kColour{255, 0, 0, 128};
    // Either side of the bar, counted from the meter's nearer edge.
    constexpr std::array<std::pair<int, int>, 2> kColumns{{{5, 9}, {30, 33}}};

    const auto at = [&](int column) {
        // The right side mirrors the left, so one table of columns serves both.
        return CPoint{side == 0 ? column : getWidth() - column, rows_[side].peak};
    };
    context.setFrameColor(kColour);
    for (const auto& [from, to] : kColumns)
        context.drawLine(at(from), at(to));
}

} // namespace tonalith
