#pragma once

#include "app/Settings.h"
#include "app/program/Console.h"

namespace tonalith::app {

struct RenderOptions {
    std::filesystem::path input;
    std::filesystem::path output;
    Settings settings;
    int blockFrames = 512;
};

/// `tonalith render`. When it throws, the output is as it was.
void render(const RenderOptions& options, const Console& console);

} // namespace tonalith::app
