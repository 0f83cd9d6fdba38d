#pragma once

#include "platform/gui/CControl.h"

#include <cstdint>

namespace tonalith {

enum FrameMessage : std::int32_t {
    kFrameMsgControlClicked =
        0,                    ///< The value is the control's tag. An answer other than 0 consumes the press.
    kFrameMsgSizeChanged = 1, ///< The value is 0, and the answer is ignored.
};

/// The way from an editor's frame to whoever hosts the editor. [window thread]
class iVSTFrameCallbackInterface {
public:
    virtual ~iVSTFrameCallbackInterface() = default;

    /// The tag of the control at a point of the frame, or `kNoTag`.
    virtual std::int32_t tagAtPoint(int /*x*/, int /*y*/) { return kNoTag; }

    virtual std::int32_t onFrameMessage(FrameMessage message, std::int32_t value) = 0;
};

} // namespace tonalith
