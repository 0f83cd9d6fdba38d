#pragma once

#include "platform/os/Geometry.h"

#include <cstdint>

namespace tonalith::os {

/// Each kind, with the fields of `Message` that it fills.
enum class MessageType {
    mouseMove,   ///< position, held, modifiers
    mouseDown,   ///< position, button, doubleClick, held, modifiers
    mouseUp,     ///< position, button, held, modifiers
    mouseWheel,  ///< position, wheelDelta, held, modifiers. If unhandled it goes on to the parent.
    mouseLeave,  ///< The pointer left the window. Held back while the window has the capture.
    captureLost, ///< The window no longer has the capture, even if it let go itself.
    keyDown,     ///< key, character, modifiers
    keyUp,       ///< key, character, modifiers
    character,   ///< character: printable text, after its `keyDown`
    focusGained,
    focusLost,
    activate,   ///< The system tells top-level windows only.
    deactivate, ///< Likewise.
    paint,      ///< area, to be answered with `present`. If unhandled the area turns black.
    close,      ///< The user asks to close a top-level window. Nothing else happens.
    drawItem,   ///< item
    measureItem ///< item
};

enum class MouseButton { none, left, middle, right, extra1, extra2 };

struct HeldButtons {
    bool left = false;
    bool middle = false;
    bool right = false;

    friend bool operator==(HeldButtons, HeldButtons) = default;
};

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    /// The key with the system's logo.
    bool system = false;

    friend bool operator==(Modifiers, Modifiers) = default;
};

enum class Key {
    other,
    enter,
    escape,
    tab,
    backspace,
    del,
    left,
    right,
    up,
    down,
    home,
    end,
    pageUp,
    pageDown
};

/// The `wheelDelta` of one notch away from the user.
constexpr int kWheelNotch = 120;

/// The system's own description of an owner-drawn item, which is only ever passed on.
struct OwnerDrawnItem {
    std::uintptr_t id = 0;
    std::intptr_t data = 0;
};

struct Message {
    MessageType type = MessageType::mouseMove;
    /// Relative to the window that receives the message.
    Point position = {};
    /// The button that went down or up.
    MouseButton button = MouseButton::none;
    /// The second press of a double click, which comes as down, up, down with this flag, up.
    bool doubleClick = false;
    /// The buttons that are down after the event.
    HeldButtons held = {};
    Modifiers modifiers = {};
    int wheelDelta = 0;
    Key key = Key::other;
    /// With `keyDown` and `keyUp`: 'a' to 'z' for a letter key, else 0.
    char32_t character = 0;
    Rect area = {};
    OwnerDrawnItem item = {};
};

} // namespace tonalith::os
