/*
 * Turns presses, wheel turns and resets into value changes that a listener and the frame hear
 * about. A change made by the user runs inside a gesture: beginEdit(), then setValue() and
 * valueChanged(), then endEdit(). Calls to the listener go through listenerOf(), which answers
 * null once the frame is closed. The value itself is limited only where a method asks for it.
 */
#include "platform/gui/CControl.h"

#include "platform/gui/CFrame.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tonalith {

namespace {

constexpr float kFineWheelFactor = 0.1f;

/// Written so that a value that is no number becomes 0.
float bounded(float value)
{
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// A control outlives its closed frame until the event in progress ends, but its listener need not.
CControlListener* listenerOf(const CControl& control)
{
    const CFrame* frame = control.getFrame();
    return frame != nullptr && frame->isClosed() ? nullptr : control.getListener();
}

} // namespace

CControl::CControl(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap background)
    : CView(size), listener_(listener), tag_(tag)
{
    if (background)
        CView::setBackground(std::move(background));
}

void CControl::bounceValue()
{
    value_ = bounded(value_);
}

float CControl::getBoundedValue() const
{
    return bounded(getValue());
}

void CControl::reportValue()
{
    if (CControlListener* listener = listenerOf(*this))
        listener->valueChanged(*this);
}

void CControl::changeValue(float value)
{
    if (value == getValue())
        return;
    setValue(value);
    reportValue();
}

void CControl::changeValueInGesture(float value)
{
    beginEdit();
    changeValue(value);
    endEdit();
}

CMouseEventResult CControl::toggleOnPress(CButtonState buttons)
{
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;
    changeValueInGesture(getValue() == 0 ? 1 : 0);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

bool CControl::checkDefaultValue(CButtonState buttons)
{
    if ((buttons & (kAnyButton | kAnyModifier)) != (kLButton | kControl))
        return false;
    changeValueInGesture(defaultValue_);
    return true;
}

bool CControl::turnByWheel(CPoint where, float distance, CButtonState buttons)
{
    if (!getMouseEnabled() || !hitTest(where, buttons))
        return false;
    const float step = (buttons & kShift) != 0 ? wheelInc_ * kFineWheelFactor : wheelInc_;
    // Limited before the comparison, so a turn beyond either end opens no gesture but still counts
    // as handled. With an increment of 0.1, one notch takes 0.5 to 0.6, or to 0.51 with Shift.
    const float value = bounded(getValue() + distance * step);
    if (value != getValue())
        changeValueInGesture(value);
    return true;
}

void CControl::beginEdit()
{
    if (editDepth_++ > 0)
        return;
    // Kept for endEdit(), because the frame finds an open edit by its tag, and getTag() may answer
    // another one by then.
    editTag_ = getTag();
    CView::takeFocus();
    if (CControlListener* listener = listenerOf(*this))
        listener->controlBeginEdit(*this);
    if (CFrame* frame = getFrame())
        frame->beginEdit(editTag_);
}

void CControl::endEdit()
{
    if (editDepth_ == 0 || --editDepth_ > 0)
        return;
    // The reverse of beginEdit(): the frame hears first, then the listener, and the focus goes
    // last.
    if (CFrame* frame = getFrame())
        frame->endEdit(editTag_);
    if (CControlListener* listener = listenerOf(*this))
        listener->controlEndEdit(*this);
    releaseFocus();
}

bool CControl::isDirty() const
{
    // By its bits, or a value that is no number would be dirty for ever.
    return CView::isDirty() ||
           std::bit_cast<std::uint32_t>(value_) != std::bit_cast<std::uint32_t>(cleanValue_);
}

void CControl::setDirty(bool dirty)
{
    CView::setDirty(dirty);
    if (!dirty)
        cleanValue_ = value_;
}

void CControl::removed()
{
    // Folds nested gestures into one, so that a single endEdit() closes them: a depth of 3 becomes
    // 1, then 0. A depth of 0 stays, and endEdit() does nothing.
    editDepth_ = std::min(editDepth_, 1);
    CControl::endEdit();
    CView::removed();
}

} // namespace tonalith
