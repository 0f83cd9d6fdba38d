#pragma once

#include "platform/os/Window.h"

// The system gives a wheel turn to the window that has the keyboard. The hook takes it to the editor's
// frame under the pointer instead. The module has one hook for all its frames. [window thread]

namespace tonalith {

void addFrameWindow(os::WindowHandle window);

/// The hook goes with the last window, so that it cannot outlive the module.
void removeFrameWindow(os::WindowHandle window);

/// Nothing when the hook is there already, or when there is no frame window.
void installWheelHook();
void removeWheelHook();

} // namespace tonalith
