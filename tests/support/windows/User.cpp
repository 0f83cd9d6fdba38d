#include "platform/os/Input.h"
#include "platform/os/MessageLoop.h"
#include "platform/os/windows/MessageCoding.h"
#include "platform/os/windows/Native.h"
#include "tests/support/BackEnd.h"

#include <utility>

// Input enters the system where a real mouse and keyboard would put it.

namespace tonalith::test {

using os::MessageType;

namespace {

struct ButtonEvents {
    os::MouseButton button;
    int virtualKey;
    DWORD down;
    DWORD up;
    DWORD which;
};

constexpr ButtonEvents kButtons[] = {
    {os::MouseButton::left, VK_LBUTTON, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 0},
    {os::MouseButton::middle, VK_MBUTTON, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, 0},
    {os::MouseButton::right, VK_RBUTTON, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 0},
    {os::MouseButton::extra1, VK_XBUTTON1, MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON1},
    {os::MouseButton::extra2, VK_XBUTTON2, MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON2},
};

/// The system finds double clicks by the events' own times.
DWORD eventTime = 1;

void injectMouse(DWORD flags, DWORD data)
{
    INPUT input{INPUT_MOUSE, {.mi = {0, 0, data, flags, eventTime, 0}}};
    SendInput(1, &input, sizeof input);
}

void injectKey(WORD virtualKey, bool down, WORD unit = 0)
{
    const DWORD flags = (down ? 0 : KEYEVENTF_KEYUP) | (unit ? KEYEVENTF_UNICODE : 0);
    INPUT input{INPUT_KEYBOARD, {.ki = {virtualKey, unit, flags, 0, 0}}};
    SendInput(1, &input, sizeof input);
}

void hold(os::Modifiers modifiers)
{
    const std::pair<WORD, bool> keys[] = {{VK_LSHIFT, modifiers.shift},
                                          {VK_LCONTROL, modifiers.control},
                                          {VK_LMENU, modifiers.alt},
                                          {VK_LWIN, modifiers.system}};
    for (const auto& [key, down] : keys) {
        if (down != (GetAsyncKeyState(key) < 0))
            injectKey(key, down);
    }
    os::dispatchMessages();
}

void movePointer(os::Point onScreen)
{
    const os::WindowHandle left = os::windowAt(os::pointerPosition());
    os::placePointer(onScreen);
    os::dispatchMessages();

    // Left to itself, the system may take a while to notice that the pointer has gone.
    if (left && left != os::windowAt(onScreen)) {
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, os::native(left), 0};
        TrackMouseEvent(&request);
    }
}

void injectButton(const os::Message& input)
{
    const bool down = input.type == MessageType::mouseDown;
    if (down && !input.doubleClick)
        eventTime += 2 * GetDoubleClickTime();
    for (const ButtonEvents& events : kButtons) {
        if (events.button == input.button)
            injectMouse(down ? events.down : events.up, events.which);
    }
}

void injectKeys(const os::Message& input)
{
    for (const os::NativeMessage& part : os::encodeMessage(nullptr, input)) {
        if (part.id != WM_CHAR) {
            injectKey(part.wParam, part.id == WM_KEYDOWN);
            continue;
        }
        injectKey(0, true, part.wParam);
        injectKey(0, false, part.wParam);
    }
}

} // namespace

void backend::claimScreen()
{
    static bool claimed = false;
    if (std::exchange(claimed, true))
        return;

    // Connecting to the screen is slow, and needs no turn. The turn lasts until the process ends.
    DestroyWindow(
        CreateWindowW(L"static", nullptr, WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
    WaitForSingleObject(CreateMutexW(nullptr, FALSE, L"TonalithTestScreen"), INFINITE);

    // The process before may have ended in the middle of a gesture.
    os::placePointer({});
    hold({});
    for (const ButtonEvents& events : kButtons) {
        if (GetAsyncKeyState(events.virtualKey) < 0)
            injectMouse(events.up, events.which);
    }
}

void backend::injectInput(os::WindowHandle topLevel, const os::Message& input)
{
    if (!GetActiveWindow() || GetForegroundWindow() != GetActiveWindow())
        SetForegroundWindow(os::native(topLevel));
    hold(input.modifiers);

    if (input.type == MessageType::mouseMove)
        movePointer(os::toScreen(topLevel, input.position));
    else if (input.type == MessageType::mouseWheel)
        injectMouse(MOUSEEVENTF_WHEEL, input.wheelDelta);
    else if (input.type == MessageType::mouseDown || input.type == MessageType::mouseUp)
        injectButton(input);
    else
        injectKeys(input);
}

} // namespace tonalith::test
