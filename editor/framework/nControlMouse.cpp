#include "editor/framework/nControlMouse.h"

#include "core/Numbers.h"
#include "platform/gui/Geometry.h"

namespace tonalith {

void nControlMouse::setCursorVisible(bool show, bool movePointer)
{
    // The preference holds back only the hiding: a change of it during a drag must not lose the pointer.
    if (show && cursorHidden_) {
        if (movePointer)
            restoreCursorPos();
        cursorHidden_.reset();
    } else if (!show && !cursorHidden_ && hideMouse_) {
        if (movePointer)
            saveCursorPos();
        cursorHidden_.emplace();
    }
}

void nControlMouse::moveSavedPos(float dx, float dy)
{
    savedPos_ = {limitCoordinate(truncateToInt(savedPos_.x + dx)),
                 limitCoordinate(truncateToInt(savedPos_.y + dy))};
}

} // namespace tonalith
