#pragma once

#include "platform/os/Message.h"
#include "platform/os/Window.h"

#include <cstdint>
#include <optional>

// On Linux the windows are a tree in memory. A program puts a top-level window on a real screen by showing
// its picture and feeding it input, best from a `Timer`, which also runs while a file dialog is open.
// Everything here is for the window thread.

namespace tonalith::os {

/// Queues what the user did, with positions relative to `topLevel`. The message loop routes it as a window
/// system would: mouse input through the hooks to the capture or the window under the pointer, keys to the
/// focus. `held` is filled in on the way. `mouseLeave`, `activate`, `deactivate` and `close` are taken too.
void feedInput(WindowHandle topLevel, const Message& input);

/// Covers all that has changed in the picture of `topLevel` since this was last asked, if anything has.
std::optional<Rect> takePictureChange(WindowHandle topLevel);

/// Brings `area` of a copy of the window's picture up to date. The alphas mean nothing.
void copyPicture(WindowHandle window, const Rect& area, Surface& copy);

/// The screen's longest pause between the two presses of a double click, by which the program tells the
/// double clicks that it feeds.
void setDoubleClickMilliseconds(std::uint32_t milliseconds);

/// Where on the screen `placePointer` has put the pointer since this was last asked, for the real one to
/// follow.
std::optional<Point> takePointerPlacement();

} // namespace tonalith::os
