#pragma once

#include "core/Plug.h"

#include <memory>

namespace tonalith {

/// [window thread] Makes a core that reports to `audioMaster`. It throws rather than answer null.
using PlugFactory = std::unique_ptr<Plug> (*)(audioMasterCallback audioMaster);

/// The product's core: the one place where it meets its editor.
std::unique_ptr<Plug> createPlug(audioMasterCallback audioMaster);

} // namespace tonalith
