#pragma once

#include "app/AudioSource.h"
#include "app/Settings.h"

namespace tonalith::app {

struct SnapshotOptions {
    std::filesystem::path output;
    std::filesystem::path input = kTestSignalName;
    Settings settings;
};

/// `tonalith snapshot`: the editor as it looks after two seconds of the audio. Refuses a picture whose name
/// does not end in .png, or that is the input. When it throws, the output is as it was.
void snapshot(const SnapshotOptions& options);

} // namespace tonalith::app
