#include "tests/support/windows/User.h"

#include "platform/os/Input.h"
#include "platform/os/MessageLoop.h"
#include "platform/os/windows/MessageCoding.h"
#include "platform/os/windows/Native.h"
#include "tests/support/BackEnd.h"
#include "tests/support/windows/Imports.h"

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

/// Away from every window that a test looks at.
constexpr os::Rect kRestingPlace{3600, 200, 3800, 400};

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
    // The desktop would answer a press by taking the keyboard, whenever its own process came round to it.
    if (down && !os::mouseCapture() && !os::windowAt(os::pointerPosition()))
        return;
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

HWND WINAPI createUnseenWindow(DWORD extendedStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x,
                               int y, int width, int height, HWND parent, HMENU menu, HINSTANCE module,
                               void* data);
const auto systemCreateWindow = redirect(L"user32", "CreateWindowExW", createUnseenWindow);

/// Wine keeps a layered window that has no opacity yet from the X server, and treats it as usual otherwise.
/// The server's events would come at moments of their own: repaints, moves, and keyboard states that let go
/// of the modifiers held here.
HWND WINAPI createUnseenWindow(DWORD extendedStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x,
                               int y, int width, int height, HWND parent, HMENU menu, HINSTANCE module,
                               void* data)
{
    return systemCreateWindow(parent ? extendedStyle : extendedStyle | WS_EX_LAYERED, className, title, style,
                              x, y, width, height, parent, menu, module, data);
}

LRESULT WINAPI ignoreTitleBar(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
const auto systemWindowProcedure = redirect(L"user32", "DefWindowProcW", ignoreTitleBar);

/// Moving a window and showing its menu are loops of the system's, which would wait for ever for a user who
/// waits for them.
LRESULT WINAPI ignoreTitleBar(HWND window, UINT id, WPARAM wParam, LPARAM lParam)
{
    const bool buttonOnFrame = id >= WM_NCLBUTTONDOWN && id <= WM_NCXBUTTONDBLCLK;
    if (buttonOnFrame || id == WM_CONTEXTMENU || id == WM_SYSCOMMAND)
        return 0;
    return systemWindowProcedure(window, id, wParam, lParam);
}

/// Test programs run side by side, and take turns at the screen.
const HANDLE screenTurn = CreateMutexW(nullptr, FALSE, L"TonalithTestScreen");
bool hasScreen = false;

void letGoOfEverything()
{
    // Keys and buttons come up in this thread's own record only if it has a window to hear of it.
    const os::WindowClass windowClass("TonalithRest");
    const os::Window rest(windowClass, "", nullptr, kRestingPlace);
    SetForegroundWindow(os::native(rest.handle()));
    os::placePointer({kRestingPlace.left, kRestingPlace.top});
    for (const ButtonEvents& events : kButtons) {
        if (GetAsyncKeyState(events.virtualKey) < 0)
            injectMouse(events.up, events.which);
    }
    hold({});
}

} // namespace

void backend::claimScreen()
{
    if (!std::exchange(hasScreen, true) && WaitForSingleObject(screenTurn, INFINITE) == WAIT_ABANDONED)
        letGoOfEverything();
}

void releaseScreen()
{
    if (!std::exchange(hasScreen, false))
        return;
    letGoOfEverything();
    ReleaseMutex(screenTurn);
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
