#pragma once

#include <filesystem>

namespace tonalith::app {

/// Whether the last whole page of an Ogg file carries the flag that ends its stream. False for anything but a
/// regular file, which is not opened: a pipe would give its bytes to nobody else.
bool endsItsStream(const std::filesystem::path& path);

} // namespace tonalith::app
