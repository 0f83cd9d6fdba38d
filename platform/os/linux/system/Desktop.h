#pragma once

#include "platform/os/HookChain.h"
#include "platform/os/Surface.h"
#include "platform/os/Window.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace tonalith::os {

struct WindowState {
    WindowHandle parent = nullptr;
    /// In the parent's coordinates, or on the screen.
    Rect bounds;
    std::string title;
    MessageHandler* handler = nullptr;
    /// Without the windows inside it.
    Surface picture;
    Rect invalid = {};
    /// These two are kept for top-level windows.
    Rect changed = {};
    bool takesInput = true;
};

struct QueuedMessage {
    WindowHandle window;
    Message message;
    /// Input has yet to find its window: `window` is the top-level one that it came through.
    bool isInput;
};

/// All that the window system knows. Only the window thread touches it. Any handler may destroy any window,
/// so a `WindowState` is looked up again after each message.
struct Desktop {
    /// Handles count upwards and are never reused, so this is also the order from back to front.
    std::map<WindowHandle, WindowState> windows;
    std::uintptr_t lastHandle = 0;
    std::deque<QueuedMessage> queue;

    WindowHandle capture = nullptr;
    WindowHandle focus = nullptr;
    WindowHandle hovered = nullptr;

    Point pointer;
    std::optional<Point> pointerPlacement;
    int pointerHidings = 0;
    /// The systems' usual default, until the program's screen says what it goes by.
    std::uint32_t doubleClickMilliseconds = 500;
    HeldButtons buttons;
    Modifiers modifiers;
    HookChain hooks;
};

extern Desktop desktop;

/// Null if the window is gone.
WindowState* stateOf(WindowHandle window);

/// From back to front. The children of null are the top-level windows.
std::vector<WindowHandle> childrenOf(WindowHandle parent);

/// Answers whether the window's handler took the message.
bool deliver(WindowHandle window, const Message& message);

void routeInput(WindowHandle topLevel, Message input);

void notePictureChange(WindowHandle window, const Rect& area);

/// Delivers the outstanding paints of `window` and all inside it, or with null of every window.
void updateTree(WindowHandle window);

} // namespace tonalith::os
