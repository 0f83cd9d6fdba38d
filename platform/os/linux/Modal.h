#pragma once

#include "platform/os/Window.h"

#include <functional>

namespace tonalith::os {

/// [window thread] Runs the message loop, with no input for the top-level window of `owner`, until `finished`
/// answers true. `finished` may wait for as many milliseconds as it is given. Answers false if the loop was
/// told to quit first.
bool runModalLoop(WindowHandle owner, const std::function<bool(int)>& finished);

} // namespace tonalith::os
