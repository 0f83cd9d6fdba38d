#pragma once

#include "platform/os/Message.h"

#include <windows.h>

#include <optional>
#include <vector>

namespace tonalith::os {

struct NativeMessage {
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
};

/// Nothing for a message that the interface does not know, and for a paint. With a null window, the position
/// of a wheel turn stays on the screen.
std::optional<Message> decodeMessage(HWND window, const NativeMessage& native);

/// None for a paint, and two for a character that takes two UTF-16 units. Of the modifiers, only Shift and
/// Control with the mouse travel in a message; the others are read from the keyboard when it is decoded.
std::vector<NativeMessage> encodeMessage(HWND window, const Message& message);

/// The state of the buttons and modifiers as a mouse message would carry it.
WORD heldMouseFlags();

} // namespace tonalith::os
