/*
 * Draws a band's knob from a strip of images and adapts mouse input before `CKnob` sees it. A
 * press, a move or the wheel ends in the base classes, while entering and leaving tell the
 * listener which band is hovered. The cursor is hidden for a drag and comes back on release or
 * loss of focus.
 */
#include "editor/equaliser/CEQKnob.h"

#include "editor/equaliser/BandHover.h"

#include <utility>

namespace tonalith {
namespace {

constexpr int kSweepDegrees = 270;
constexpr int kStripImages = 360;
constexpr int kImageHeight = 30;
constexpr float kFineDragFactor = 10;

CButtonState withRightButtonAsFine(CButtonState buttons)
{
    // The right button is passed on as a left drag with Shift; other buttons stay as they are.
    return (buttons & kRButton) != 0 ? buttons | kLButton | kShift : buttons;
}

} // namespace

CEQKnob::CEQKnob(const CRect& size, CControlListener* listener, std::int32_t tag, int band,
                 SharedBitmap strip)
    : CKnob(size, listener, tag), band_(band), strip_(std::move(strip))
{
    setZoomFactor(kFineDragFactor);
}

void CEQKnob::draw(CDrawContext& context)
{
    // The middle value points straight up, and the ends lie 135 degrees to either side. A value of
    // 0.25 gives -67.5, cut to -67, which wraps to image 293, at 8790 pixels down the strip.
    const int angle = static_cast<int>((getBoundedValue() - 0.5f) * kSweepDegrees);
    const int image = angle < 0 ? angle + kStripImages : angle;
    if (strip_)
        strip_->draw(context, getViewSize(), {0, image * kImageHeight});
    drawHighlight(context, getViewSize());
}

CMouseEventResult CEQKnob::onMouseDown(CPoint where, CButtonState buttons)
{
    if ((buttons & kApple) != 0)
        return kMouseEventNotImplemented;

    // Names the band before the press can change the value.
    onMouseEntered(where, buttons);
    if ((buttons & kDoubleClick) != 0 || ((buttons & kLButton) != 0 && (buttons & kAlt) != 0)) {
        checkDefaultValue(kControl | kLButton);
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }

    const CMouseEventResult result = CKnob::onMouseDown(where, withRightButtonAsFine(buttons));
    // A press that starts no drag leaves the cursor visible.
    if (result == kMouseEventHandled)
        setCursorVisible(false, true);
    return result;
}

CMouseEventResult CEQKnob::onMouseMoved(CPoint where, CButtonState buttons)
{
    return CKnob::onMouseMoved(where, withRightButtonAsFine(buttons));
}

CMouseEventResult CEQKnob::onMouseUp(CPoint where, CButtonState buttons)
{
    onMouseExited(where, buttons);
    setCursorVisible(true, true);
    return CKnob::onMouseUp(where, buttons);
}

CMouseEventResult CEQKnob::onMouseEntered(CPoint /*where*/, CButtonState /*buttons*/)
{
    reportHoveredBand(*this, band_);
    return kMouseEventHandled;
}

CMouseEventResult CEQKnob::onMouseExited(CPoint /*where*/, CButtonState /*buttons*/)
{
    reportHoveredBand(*this, kNoBand);
    return kMouseEventHandled;
}

void CEQKnob::looseFocus()
{
    // Covers a drag that loses the focus before its release.
    setCursorVisible(true, true);
}

bool CEQKnob::onWheel(CPoint where, float distance, CButtonState buttons)
{
    return turnByWheel(where, distance * kWheelStep, buttons);
}

} // namespace tonalith
