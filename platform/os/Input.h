#pragma once

#include "platform/os/Geometry.h"
#include "platform/os/Message.h"

#include <cstdint>
#include <functional>

// The pointer and the keyboard, apart from any one window. Everything here is for the window thread.

namespace tonalith::os {

/// On the screen.
Point pointerPosition();

/// Moves the pointer on the screen. If that is a change, a `mouseMove` follows, as if the user had done it.
void placePointer(Point onScreen);

/// Hides the pointer for as long as any such object lives.
class HiddenPointer {
public:
    HiddenPointer();
    ~HiddenPointer();

    HiddenPointer(const HiddenPointer&) = delete;
    HiddenPointer& operator=(const HiddenPointer&) = delete;
};

bool isPointerVisible();

/// The longest pause between the two presses of a double click, in milliseconds, as the user has set it. The
/// system tells a double click from two clicks by it.
std::uint32_t doubleClickMilliseconds();

/// How far a steady hand strays from its press in a click, in pixels along either axis.
inline constexpr int kClickJitter = 3;

/// How far the mouse may stray from its press in a click, in pixels along either axis. A system that counts
/// the second press of a double click further from the first stretches it to match, so that the press after a
/// drag is never the second of a double click.
int clickDistance();

/// The modifier keys as they were at the input that is being handled.
Modifiers heldModifiers();

/// The host's two automation keys, by their numbers in its key map.
constexpr int kHostKeySystem = 55;
constexpr int kHostKeyControl = 59;

/// No gesture of the editor uses the system key, so the pair of them is free for the host.
inline bool isHostKeyDown(int hostKey)
{
    const Modifiers held = heldModifiers();
    return (hostKey == kHostKeySystem && held.system) || (hostKey == kHostKeyControl && held.control);
}

/// Sees the user's moves, presses, releases and wheel turns before any window of the thread does.
class MouseHook {
public:
    /// Gets the message with its position on the screen, and answers true to swallow it.
    using Filter = std::function<bool(const Message&)>;

    /// The newest hook is asked first. One that the system refuses is never asked.
    explicit MouseHook(Filter filter);
    ~MouseHook();

    MouseHook(const MouseHook&) = delete;
    MouseHook& operator=(const MouseHook&) = delete;

private:
    Filter filter_;
};

} // namespace tonalith::os
