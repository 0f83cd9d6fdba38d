#include "platform/os/Input.h"

#include "platform/os/HookChain.h"
#include "platform/os/windows/MessageCoding.h"
#include "platform/os/windows/Native.h"

#include <algorithm>

namespace tonalith::os {

namespace {

/// A hook procedure is given no context, so one of the system's hooks serves all of the module's.
HHOOK systemHook = nullptr;
[[gnu::init_priority(101)]] HookChain filters;

bool swallowed(UINT id, const MOUSEHOOKSTRUCTEX& data)
{
    const std::optional<Message> message =
        decodeMessage(nullptr, {id, MAKEWPARAM(heldMouseFlags(), HIWORD(data.mouseData)),
                                MAKELPARAM(data.pt.x, data.pt.y)});
    return message && swallowedByHook(filters, *message);
}

LRESULT CALLBACK hookProcedure(int code, WPARAM id, LPARAM data)
{
    constexpr LRESULT kDiscard = -1;
    try {
        // A message that is only peeked at comes by again.
        if (code == HC_ACTION && swallowed(id, *reinterpret_cast<const MOUSEHOOKSTRUCTEX*>(data)))
            return kDiscard;
    } catch (...) {
        // An exception cannot pass through the system's code.
    }
    return CallNextHookEx(nullptr, code, id, data);
}

} // namespace

void setMouseCapture(WindowHandle window)
{
    if (!window)
        ReleaseCapture();
    else if (window != mouseCapture())
        SetCapture(native(window));
}

WindowHandle mouseCapture()
{
    return handleOf(GetCapture());
}

void setKeyboardFocus(WindowHandle window)
{
    SetFocus(native(window));
}

WindowHandle keyboardFocus()
{
    return handleOf(GetFocus());
}

Point pointerPosition()
{
    POINT position = {};
    GetCursorPos(&position);
    return {position.x, position.y};
}

void placePointer(Point onScreen)
{
    SetCursorPos(onScreen.x, onScreen.y);
}

HiddenPointer::HiddenPointer()
{
    ShowCursor(FALSE);
}

HiddenPointer::~HiddenPointer()
{
    ShowCursor(TRUE);
}

bool isPointerVisible()
{
    // The thread's count of showings can be read only by changing it.
    ShowCursor(TRUE);
    return ShowCursor(FALSE) >= 0;
}

std::uint32_t doubleClickMilliseconds()
{
    return GetDoubleClickTime();
}

int clickDistance()
{
    // The system's rectangle for a double click is centred on the first press.
    return std::max(
        {kClickJitter, GetSystemMetrics(SM_CXDOUBLECLK) / 2, GetSystemMetrics(SM_CYDOUBLECLK) / 2});
}

Modifiers heldModifiers()
{
    const auto down = [](int key) { return GetKeyState(key) < 0; };
    return {down(VK_SHIFT), down(VK_CONTROL), down(VK_MENU), down(VK_LWIN) || down(VK_RWIN)};
}

MouseHook::MouseHook(Filter filter) : filter_(std::move(filter))
{
    filters.push_back(&filter_);
    if (!systemHook)
        systemHook = SetWindowsHookExW(WH_MOUSE, hookProcedure, nullptr, GetCurrentThreadId());
}

MouseHook::~MouseHook()
{
    std::erase(filters, &filter_);
    if (filters.empty() && systemHook) {
        UnhookWindowsHookEx(systemHook);
        systemHook = nullptr;
    }
}

} // namespace tonalith::os
