#pragma once

#include "app/AudioSource.h"
#include "app/Settings.h"
#include "app/program/Console.h"

namespace tonalith::app {

struct PlayOptions {
    std::filesystem::path input = kTestSignalName;
    Settings settings;
};

/// `tonalith play`. Returns when the window is closed or the program is asked to stop. A failure while
/// playing ends it too, and is thrown after the bank has been saved.
void play(const PlayOptions& options, const Console& console);

} // namespace tonalith::app
