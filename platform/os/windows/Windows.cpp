#include "platform/os/windows/MessageCoding.h"
#include "platform/os/windows/Native.h"
#include "platform/os/windows/WindowProcedure.h"

#include <set>

namespace tonalith::os {

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr DWORD kTopLevelStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE | WS_CLIPCHILDREN;

/// One entry for each `WindowClass`. Made first and destroyed last, since static objects may own those.
[[gnu::init_priority(101)]] std::multiset<std::string> heldClasses;

} // namespace

WindowClass::WindowClass(std::string_view name) : name_(name)
{
    const std::wstring wideName = toWide(name);
    WNDCLASSW description = {};
    description.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    description.lpfnWndProc = windowProcedure;
    description.hInstance = thisModule();
    description.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    description.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    description.lpszClassName = wideName.c_str();
    if (!RegisterClassW(&description) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::system_error(lastError());
    heldClasses.insert(name_);
}

WindowClass::~WindowClass()
{
    heldClasses.erase(heldClasses.find(name_));
    if (!heldClasses.contains(name_))
        UnregisterClassW(toWide(name_).c_str(), thisModule());
}

Window::Window(const WindowClass& windowClass, std::string_view title, WindowHandle parent,
               const Rect& bounds, MessageHandler* handler)
{
    const DWORD style = parent ? kChildStyle : kTopLevelStyle;
    RECT frame = native(bounds);
    AdjustWindowRect(&frame, style, FALSE);
    const HWND window = CreateWindowW(toWide(windowClass.name()).c_str(), toWide(title).c_str(), style,
                                      frame.left, frame.top, rectOf(frame).width(), rectOf(frame).height(),
                                      native(parent), nullptr, thisModule(), nullptr);
    if (!window)
        throw std::system_error(lastError());
    handle_ = handleOf(window);

    // The system puts a new child behind its siblings.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(handler));
    invalidate(handle_);
}

Window::~Window()
{
    SetWindowLongPtrW(native(handle_), GWLP_USERDATA, 0);
    DestroyWindow(native(handle_));
}

bool isWindow(WindowHandle window)
{
    return IsWindow(native(window));
}

std::string windowTitle(WindowHandle window)
{
    std::wstring title(GetWindowTextLengthW(native(window)) + 1, L'\0');
    title.resize(GetWindowTextW(native(window), title.data(), title.size()));
    return fromWide(title);
}

WindowHandle parentWindow(WindowHandle window)
{
    return rootWindow(window) == window ? nullptr : handleOf(GetParent(native(window)));
}

WindowHandle rootWindow(WindowHandle window)
{
    return handleOf(GetAncestor(native(window), GA_ROOT));
}

WindowHandle windowAt(Point onScreen)
{
    const HWND window = WindowFromPoint({onScreen.x, onScreen.y});
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId() ? handleOf(window) : nullptr;
}

Point toScreen(WindowHandle window, Point inWindow)
{
    POINT origin = {};
    ClientToScreen(native(window), &origin);
    return inWindow + Point{origin.x, origin.y};
}

Point fromScreen(WindowHandle window, Point onScreen)
{
    return onScreen - toScreen(window, {});
}

Size windowSize(WindowHandle window)
{
    RECT client = {};
    GetClientRect(native(window), &client);
    return rectOf(client).size();
}

void resizeWindow(WindowHandle window, Size size)
{
    RECT frame = {};
    if (!GetWindowRect(native(window), &frame))
        return;
    const Size old = windowSize(window);
    SetWindowPos(native(window), nullptr, 0, 0, rectOf(frame).width() + size.width - old.width,
                 rectOf(frame).height() + size.height - old.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    invalidate(window);
}

void sendMessage(WindowHandle window, const Message& message)
{
    for (const NativeMessage& part : encodeMessage(native(window), message))
        SendMessageW(native(window), part.id, part.wParam, part.lParam);
}

void postMessage(WindowHandle window, const Message& message)
{
    if (!window)
        return;
    for (const NativeMessage& part : encodeMessage(native(window), message))
        PostMessageW(native(window), part.id, part.wParam, part.lParam);
}

} // namespace tonalith::os
