#pragma once

#include "platform/gui/Geometry.h"
#include "platform/os/Input.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tonalith {

/// The mouse buttons and modifier keys that are held, as a set of the bits below.
using CButtonState = std::int32_t;

inline constexpr CButtonState kLButton = 2;
inline constexpr CButtonState kMButton = 4;
inline constexpr CButtonState kRButton = 8;
inline constexpr CButtonState kShift = 16;
inline constexpr CButtonState kControl = 32;
inline constexpr CButtonState kAlt = 64;
inline constexpr CButtonState kApple = 128; ///< Never set by the frame's window.
inline constexpr CButtonState kButton4 = 256;
inline constexpr CButtonState kButton5 = 512;
inline constexpr CButtonState kDoubleClick = 1024; ///< Comes with the button of the second press.

inline constexpr CButtonState kAnyButton = kLButton | kMButton | kRButton | kButton4 | kButton5;
inline constexpr CButtonState kAnyModifier = kShift | kControl | kAlt | kApple;

/// A press that is not implemented or not handled is offered to the views behind.
enum CMouseEventResult {
    kMouseEventNotImplemented = 0,
    kMouseEventHandled = 1, ///< For a press: the moves follow, and then exactly one release.
    kMouseEventNotHandled = 2,
    kMouseDownEventHandledButDontNeedMovedOrUpEvents = 3,
};

enum class CMouseWheelAxis { vertical, horizontal };

/// Whether the mouse at `where` has gone further from `pressedAt` than a click takes it: the press is a drag.
inline bool hasStrayed(CPoint pressedAt, CPoint where)
{
    const CPoint way = where - pressedAt;
    return std::max(std::abs(way.x), std::abs(way.y)) > os::clickDistance();
}

} // namespace tonalith
