#include "editor/framework/CGFrame.h"

#include "editor/framework/WheelHook.h"
#include "platform/os/Input.h"

namespace tonalith {

CGFrame::CGFrame(const CRect& size, void* parentWindow, VSTGUIEditorInterface* editor,
                 iVSTFrameCallbackInterface* frameCallback)
    : CFrame(size, parentWindow, editor), frameCallback_(frameCallback)
{
    if (getWindow())
        addFrameWindow(getWindow());
}

CGFrame::~CGFrame()
{
    CGFrame::close();
}

void CGFrame::close()
{
    frameCallback_ = nullptr;
    if (getWindow())
        removeFrameWindow(getWindow());
    CFrame::close();
}

bool CGFrame::onMessage(const os::Message& message)
{
    switch (message.type) {
    case os::MessageType::activate:
        installWheelHook();
        return false;
    case os::MessageType::deactivate:
        removeWheelHook();
        return false;
    case os::MessageType::drawItem:
    case os::MessageType::measureItem:
        passToHost(message);
        return false;
    case os::MessageType::mouseDown:
        if (!os::isHostKeyDown(os::kHostKeySystem) || !os::isHostKeyDown(os::kHostKeyControl))
            return CFrame::onMessage(message);
        passToHost(message);
        return false;
    default:
        return CFrame::onMessage(message);
    }
}

CMouseEventResult CGFrame::onMouseDown(CPoint where, CButtonState buttons)
{
    const EventScope event(*this);
    const std::int32_t tag = frameCallback_ ? frameCallback_->tagAtPoint(where.x, where.y) : kNoTag;
    if (tag != kNoTag && frameCallback_->onFrameMessage(kFrameMsgControlClicked, tag) != 0)
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    return CFrame::onMouseDown(where, buttons);
}

bool CGFrame::onWheel(CPoint where, CMouseWheelAxis axis, float distance, CButtonState buttons)
{
    const EventScope event(*this);
    CView* const target = getModalView() ? getModalView() : getViewAt(where);
    return target && target->onWheel(where, axis, distance, buttons);
}

void CGFrame::passToHost(os::Message message) const
{
    const os::WindowHandle root = os::rootWindow(getWindow());
    message.position = os::fromScreen(root, os::toScreen(getWindow(), message.position));
    os::sendMessage(root, message);
}

} // namespace tonalith
