#pragma once

#include "platform/os/Surface.h"

#include <string>

namespace tonalith::app {

/// The bytes of a PNG file that shows an opaque picture. Throws `Failure`.
std::string encodePng(const os::Surface& picture);

} // namespace tonalith::app
