#pragma once

#include "platform/os/Input.h"

#include <optional>

namespace tonalith {

/// A mix-in for controls that hide the pointer while it drags them. The pointer shows again at the latest
/// when the control is destroyed. [window thread]
class nControlMouse {
public:
    virtual ~nControlMouse() = default;

    /// The user's preference, which starts as true.
    void setHideMouse(bool hide) { hideMouse_ = hide; }

    /// Nothing when the pointer is in that state already. With `movePointer`, hiding saves its position
    /// and showing puts it back there.
    void setCursorVisible(bool show, bool movePointer);

    /// Has the pointer come back where the dragged object went.
    void moveSavedPos(float dx, float dy);

private:
    void saveCursorPos() { savedPos_ = os::pointerPosition(); }
    void restoreCursorPos() const { os::placePointer(savedPos_); }

    bool hideMouse_ = true;
    std::optional<os::HiddenPointer> cursorHidden_;
    os::Point savedPos_;
};

} // namespace tonalith
