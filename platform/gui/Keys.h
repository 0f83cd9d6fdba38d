#pragma once

#include "platform/effect/AEffEditor.h"

#include <cstdint>

namespace tonalith {

/// The values of a VstKeyCode's `virt`. Its `modifier` holds kShift, kControl and kAlt.
enum VirtualKey : std::uint8_t {
    kKeyNone = 0,
    kKeyBackspace = 1,
    kKeyTab = 2,
    kKeyReturn,
    kKeyEscape,
    kKeyDelete,
    kKeyLeft,
    kKeyRight,
    kKeyUp,
    kKeyDown,
    kKeyHome,
    kKeyEnd,
};

} // namespace tonalith
