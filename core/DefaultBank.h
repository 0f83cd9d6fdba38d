#pragma once

#include <filesystem>

namespace tonalith {

class Plug;

/// Loads the user's default bank or, if that file does not open, the factory bank beside it. Answers the
/// path of the user's bank, whether or not it exists.
std::filesystem::path loadDefaultBank(Plug& core);

} // namespace tonalith
