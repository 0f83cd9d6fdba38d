#pragma once

#include "app/AudioSource.h"
#include "app/CheckedOutput.h"
#include "platform/os/Files.h"

#include <vector>

namespace tonalith::app {

/// Writes an audio file that takes its name only once it is complete: until `commit`, an existing file
/// stays as it was. Everything here throws `Failure`.
class AudioWriter {
public:
    /// The file is as much like `format` as its name allows, and holds as much of `information` as its
    /// container can.
    AudioWriter(const std::filesystem::path& path, const AudioFormat& format,
                const FileInformation& information = {});

    /// Appends the frames from `first` up to `end`.
    void write(const AudioBuffer& buffer, int first, int end);

    /// How many samples lay beyond what an integer format holds, and were limited to it.
    std::int64_t clippedSamples() const noexcept { return clippedSamples_; }

    void commit();

private:
    sf_count_t writeAsIntegers(int frames);
    void checkOutput() const;
    void checkLength() const;

    std::filesystem::path path_;
    os::PendingFile pending_;
    int encoding_;
    CheckedOutput output_;
    SoundFile file_;
    std::vector<float> interleaved_;
    std::vector<int> integers_;
    std::int64_t clippedSamples_ = 0;
};

} // namespace tonalith::app
