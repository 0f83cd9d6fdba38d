#pragma once

#include "app/SoundFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace tonalith::app {

/// A file for libsndfile to write through, which remembers the first thing that went wrong. The library
/// itself says nothing when a codec cannot write the last of its audio.
class CheckedOutput {
public:
    /// Starts the file afresh. The result must be closed before this is. Null on failure.
    SoundFile open(const std::filesystem::path& path, SF_INFO info);

    void close();

    std::error_code error() const noexcept { return error_; }

private:
    sf_count_t seek(sf_count_t offset, int whence);
    sf_count_t length();
    sf_count_t write(const void* bytes, sf_count_t count);
    void check(bool succeeded);

    std::filebuf file_;
    std::error_code error_;
};

} // namespace tonalith::app
