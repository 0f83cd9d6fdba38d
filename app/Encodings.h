#pragma once

#include "app/AudioSource.h"

#include <filesystem>

namespace tonalith::app {

/// How to encode audio of that format in a file of that name: in the container that the extension
/// names, or else in the audio's own; with its own sample format, or else with the best that fits.
int chooseEncoding(const AudioFormat& format, const std::filesystem::path& path);

/// The bits of each sample that goes into an encoding, or 0 if it takes floating point.
int integerBitsOf(int encoding);

} // namespace tonalith::app
