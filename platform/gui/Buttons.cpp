/*
 * Three buttons over a strip of two images, which differ in when they change their value. One
 * toggles at the press and is done. The other two open a gesture at the press and close it at the
 * release, so their reports fall between beginEdit() and endEdit().
 */
#include "platform/gui/Buttons.h"

#include <utility>

namespace tonalith {

namespace {

FilmStrip onOffStrip(const CRect& size, bool sideBySide)
{
    // The second number is the size of one image along the strip: for a 20 x 10 button it is 20
    // side by side, and 10 when stacked.
    return {2, sideBySide ? size.width() : size.height(), {}, sideBySide};
}

} // namespace

int TwoStateButton::getImageIndex() const
{
    // Any value but 0 shows the second image, so 0.5 looks the same as 1.
    return getValue() == 0 ? 0 : 1;
}

COnOffButton::COnOffButton(const CRect& size, CControlListener* listener, std::int32_t tag,
                           SharedBitmap background, std::int32_t style)
    : TwoStateButton(size, listener, tag, std::move(background), onOffStrip(size, (style & kHorizontal) != 0))
{
}

CMouseEventResult COnOffButton::onMouseDown(CPoint /*where*/, CButtonState buttons)
{
    return toggleOnPress(buttons);
}

CMovieButton::CMovieButton(const CRect& size, CControlListener* listener, std::int32_t tag,
                           SharedBitmap background, CPoint offset)
    : CMovieButton(size, listener, tag, size.height(), std::move(background), offset)
{
}

CMovieButton::CMovieButton(const CRect& size, CControlListener* listener, std::int32_t tag,
                           int heightOfOneImage, SharedBitmap background, CPoint offset)
    : TwoStateButton(size, listener, tag, std::move(background), {2, heightOfOneImage, offset})
{
}

CMouseEventResult CMovieButton::onMouseDown(CPoint where, CButtonState buttons)
{
    // Refused before anything changes, so another mouse button neither opens a gesture nor
    // disturbs the stored state.
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;
    // Kept as it was, so that dragging out restores the exact value, even one between 0 and 1.
    entryState_ = getValue();
    // Starting from outside makes the press itself count as a crossing, and so follow() toggles at
    // once.
    wasInside_ = false;
    beginEdit();
    follow(where);
    return kMouseEventHandled;
}

CMouseEventResult CMovieButton::onMouseMoved(CPoint where, CButtonState buttons)
{
    if (!isDragged(buttons))
        return kMouseEventNotHandled;
    follow(where);
    return kMouseEventHandled;
}

CMouseEventResult CMovieButton::onMouseUp(CPoint /*where*/, CButtonState /*buttons*/)
{
    // The value stays as the last follow() left it: toggled if the pointer was inside, otherwise
    // as before the press.
    endEdit();
    return kMouseEventHandled;
}

void CMovieButton::follow(CPoint where)
{
    // Only on crossing the edge: a listener that puts the value back is not told again at every move.
    const bool inside = getViewSize().touches(where);
    // From 0, a press inside gives 1, dragging out gives 0 and coming back gives 1 again. Each is
    // worked out from the entry state, not from the current value.
    const float toggled = entryState_ == 0 ? 1 : 0;
    if (std::exchange(wasInside_, inside) != inside)
        changeValue(inside ? toggled : entryState_);
}

CKickButton::CKickButton(const CRect& size, CControlListener* listener, std::int32_t tag,
                         SharedBitmap background, CPoint offset)
    : CKickButton(size, listener, tag, size.height(), std::move(background), offset)
{
}

CKickButton::CKickButton(const CRect& size, CControlListener* listener, std::int32_t tag,
                         int heightOfOneImage, SharedBitmap background, CPoint offset)
    : TwoStateButton(size, listener, tag, std::move(background), {2, heightOfOneImage, offset})
{
}

CMouseEventResult CKickButton::onMouseDown(CPoint /*where*/, CButtonState buttons)
{
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;
    beginEdit();
    setValue(1);
    reportValue();
    return kMouseEventHandled;
}

CMouseEventResult CKickButton::onMouseUp(CPoint /*where*/, CButtonState /*buttons*/)
{
    // The position is not looked at, so a release outside the button also brings it back to 0.
    setValue(0);
    reportValue();
    endEdit();
    return kMouseEventHandled;
}

} // namespace tonalith
