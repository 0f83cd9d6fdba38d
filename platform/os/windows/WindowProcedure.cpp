#include "platform/os/windows/WindowProcedure.h"

#include "platform/os/Input.h"
#include "platform/os/windows/MessageCoding.h"
#include "platform/os/windows/Native.h"

#include <utility>

namespace tonalith::os {

namespace {

/// The window that is owed a `mouseLeave`.
HWND hovered = nullptr;
/// The last move or release in it.
std::optional<Message> lastSeen;

MessageHandler* handlerOf(HWND window)
{
    return reinterpret_cast<MessageHandler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool deliver(HWND window, const Message& message)
{
    MessageHandler* handler = handlerOf(window);
    return handler && handler->onMessage(message);
}

/// The system reports a leave once for each request.
void askForLeave(HWND window)
{
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window, 0};
    TrackMouseEvent(&request);
}

void hover(HWND window)
{
    const HWND left = std::exchange(hovered, window);
    if (left == window)
        return;
    lastSeen.reset();
    deliver(left, {.type = MessageType::mouseLeave});
}

/// The system makes up a move whenever the capture or the windows change. A menu would take it for the
/// user's.
bool isMadeUpMove(const Message& message)
{
    if (message.type != MessageType::mouseMove && message.type != MessageType::mouseUp)
        return false;
    const std::optional<Message> before = std::exchange(lastSeen, message);
    return message.type == MessageType::mouseMove && before && before->position == message.position &&
           before->held == message.held && before->modifiers == message.modifiers;
}

void paint(HWND window)
{
    PAINTSTRUCT state;
    BeginPaint(window, &state);
    EndPaint(window, &state);
    const Rect area = rectOf(state.rcPaint);
    if (area.empty() || deliver(window, {.type = MessageType::paint, .area = area}))
        return;
    if (const HDC context = GetDC(window)) {
        PatBlt(context, area.left, area.top, area.width(), area.height(), BLACKNESS);
        ReleaseDC(window, context);
    }
}

/// The answer to a message, unless it is left to the default procedure.
std::optional<LRESULT> answer(HWND window, const NativeMessage& native)
{
    switch (native.id) {
    case WM_PAINT:
        paint(window);
        return 0;
    case WM_ERASEBKGND: // The paint that follows covers everything.
        return TRUE;
    case WM_SYSCOMMAND: // Alt belongs to mouse gestures, so letting go of it must not enter the window's
                        // menu.
        return native.wParam == SC_KEYMENU && native.lParam == 0 ? std::optional<LRESULT>(0) : std::nullopt;
    case WM_MOUSELEAVE:
        if (window == hovered && window != GetCapture())
            hover(nullptr);
        return 0;
    case WM_MOUSEMOVE:
        hover(window);
        askForLeave(window);
        break;
    case WM_CAPTURECHANGED: // A leave during the capture was dropped.
        if (windowAt(pointerPosition()) != handleOf(window))
            PostMessageW(window, WM_MOUSELEAVE, 0, 0);
        break;
    case WM_NCDESTROY:
        if (window == hovered)
            hovered = nullptr;
        break;
    }

    const std::optional<Message> message = decodeMessage(window, native);
    if (!message || isMadeUpMove(*message) || (!deliver(window, *message) && native.id != WM_CLOSE))
        return std::nullopt;
    return native.id == WM_DRAWITEM || native.id == WM_MEASUREITEM;
}

} // namespace

LRESULT CALLBACK windowProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam)
{
    try {
        if (const std::optional<LRESULT> result = answer(window, {id, wParam, lParam}))
            return *result;
    } catch (...) {
        // An exception cannot pass through the system's code.
        return 0;
    }
    return DefWindowProcW(window, id, wParam, lParam);
}

} // namespace tonalith::os
