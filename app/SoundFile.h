#pragma once

#include <sndfile.h>

#include <memory>
#include <string>

namespace tonalith::app {

struct SoundFileCloser {
    void operator()(SNDFILE* file) const noexcept { sf_close(file); }
};

using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

/// What last went wrong with `file` or, given null, with opening one.
std::string soundFileError(SNDFILE* file);

} // namespace tonalith::app
