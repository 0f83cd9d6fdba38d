/*
 * Finds the window for each piece of input and keeps the pointer, buttons, modifiers, capture and
 * focus in `desktop`. What feedInput queues comes back through routeInput when the message loop
 * empties the queue. Mouse input then updates the hovered window, passes the hooks and goes to
 * that window; keys go to the focus. Handlers run in the middle of all this and may change the
 * same state, so it is changed before they are called.
 */
#include "platform/os/Input.h"

#include "platform/os/linux/Screen.h"
#include "platform/os/linux/system/Desktop.h"

#include <utility>

namespace tonalith::os {

namespace {

// Input is switched off per top-level window, so a child answers for its root. Null or a destroyed
// window has no root and takes none.
bool takesInput(WindowHandle window)
{
    const WindowState* root = stateOf(rootWindow(window));
    return root && root->takesInput;
}

// While a window has the capture it counts as hovered wherever the pointer is, so it gets no leave
// until the capture ends.
void hover(WindowHandle window)
{
    if (mouseCapture())
        window = mouseCapture();
    if (window != desktop.hovered)
        deliver(std::exchange(desktop.hovered, window), {.type = MessageType::mouseLeave});
}

void noteButton(const Message& input)
{
    const bool down = input.type == MessageType::mouseDown;
    if (input.button == MouseButton::left)
        desktop.buttons.left = down;
    else if (input.button == MouseButton::middle)
        desktop.buttons.middle = down;
    else if (input.button == MouseButton::right)
        desktop.buttons.right = down;
}

void routeMouse(Message input)
{
    const Point onScreen = input.position;
    desktop.pointer = onScreen;
    desktop.modifiers = input.modifiers;
    // Noted before `held` is filled in, so a press already counts its own button as held and a
    // release no longer does.
    noteButton(input);
    input.held = desktop.buttons;

    hover(windowAt(onScreen));
    const WindowHandle target = desktop.hovered;
    // The state above is kept up to date even for input that is dropped here. Hooks see the
    // position on the screen, as it is converted for the target afterwards.
    if (!takesInput(target) || swallowedByHook(desktop.hooks, input))
        return;
    input.position = fromScreen(target, onScreen);
    sendMessage(target, input);

    // A capture that has just ended held the leave back.
    hover(windowAt(desktop.pointer));
}

// The focus gets the key even if it lies in another top-level window than the one the key came
// through.
void routeKey(WindowHandle topLevel, const Message& input)
{
    if (input.type != MessageType::character)
        desktop.modifiers = input.modifiers;
    const WindowHandle target = keyboardFocus() ? keyboardFocus() : topLevel;
    if (takesInput(target))
        deliver(target, input);
}

/// The releases of whatever is held will go to another program.
void letGo()
{
    desktop.buttons = {};
    desktop.modifiers = {};
    setMouseCapture(nullptr);
    setKeyboardFocus(nullptr);
}

} // namespace

void feedInput(WindowHandle topLevel, const Message& input)
{
    desktop.queue.push_back({topLevel, input, true});
}

void routeInput(WindowHandle topLevel, Message input)
{
    switch (input.type) {
    case MessageType::mouseMove:
    case MessageType::mouseDown:
    case MessageType::mouseUp:
    case MessageType::mouseWheel:
        // For a null window toScreen adds nothing, which lets placePointer feed a position that is
        // already on the screen.
        input.position = toScreen(topLevel, input.position);
        return routeMouse(input);
    case MessageType::mouseLeave:
        return hover(nullptr);
    case MessageType::keyDown:
    case MessageType::keyUp:
    case MessageType::character:
        return routeKey(topLevel, input);
    case MessageType::deactivate:
        // Capture and focus are given up first, so the window hears of its deactivation when both
        // are gone.
        letGo();
        [[fallthrough]];
    default:
        deliver(topLevel, input);
    }
}

void setMouseCapture(WindowHandle window)
{
    if (window != desktop.capture && (!window || isWindow(window)))
        deliver(std::exchange(desktop.capture, window), {.type = MessageType::captureLost});
}

WindowHandle mouseCapture()
{
    // Destroying a window leaves its handle here. As handles are not reused, a stale one can be
    // recognised and counts as no capture.
    return isWindow(desktop.capture) ? desktop.capture : nullptr;
}

void setKeyboardFocus(WindowHandle window)
{
    if (window == desktop.focus || (window && !isWindow(window)))
        return;
    deliver(std::exchange(desktop.focus, window), {.type = MessageType::focusLost});
    // The handler of focusLost may have moved the focus on. Then the inner call has told the new
    // window, and this one must not be told that it gained the focus.
    if (desktop.focus == window)
        deliver(window, {.type = MessageType::focusGained});
}

WindowHandle keyboardFocus()
{
    return isWindow(desktop.focus) ? desktop.focus : nullptr;
}

Point pointerPosition()
{
    return desktop.pointer;
}

void placePointer(Point onScreen)
{
    desktop.pointerPlacement = onScreen;
    // A placement at the same spot is still reported to the real screen but feeds no move. The
    // modifiers go along because routeMouse takes over those of the message.
    if (std::exchange(desktop.pointer, onScreen) != onScreen)
        feedInput(nullptr,
                  {.type = MessageType::mouseMove, .position = onScreen, .modifiers = desktop.modifiers});
}

std::optional<Point> takePointerPlacement()
{
    return std::exchange(desktop.pointerPlacement, std::nullopt);
}

HiddenPointer::HiddenPointer()
{
    // Counted, so that overlapping objects work: the pointer shows again once the last is gone.
    ++desktop.pointerHidings;
}

HiddenPointer::~HiddenPointer()
{
    --desktop.pointerHidings;
}

bool isPointerVisible()
{
    return desktop.pointerHidings == 0;
}

std::uint32_t doubleClickMilliseconds()
{
    return desktop.doubleClickMilliseconds;
}

void setDoubleClickMilliseconds(std::uint32_t milliseconds)
{
    desktop.doubleClickMilliseconds = milliseconds;
}

int clickDistance()
{
    // The program that shows the windows on a real screen has double clicks counted as far.
    return kClickJitter;
}

Modifiers heldModifiers()
{
    return desktop.modifiers;
}

MouseHook::MouseHook(Filter filter) : filter_(std::move(filter))
{
    // The chain holds the address of this member, so the destructor has to take it out.
    desktop.hooks.push_back(&filter_);
}

MouseHook::~MouseHook()
{
    std::erase(desktop.hooks, &filter_);
}

} // namespace tonalith::os
