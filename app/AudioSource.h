#pragma once

#include "app/AudioBuffer.h"
#include "app/FileInformation.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace tonalith::app {

struct AudioFormat {
    int sampleRate = 0;
    int channels = 0;
    /// Nothing when the source cannot tell before its end.
    std::optional<std::int64_t> frames;
    /// The container and the sample format, as libsndfile combines them.
    int encoding = 0;
};

/// Mono or stereo audio, read once from start to end. To hear it again, open it again.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    virtual AudioFormat format() const = 0;

    /// What a file tells of itself besides its audio. Nothing, for a source that is no file.
    virtual FileInformation information() const { return {}; }

    /// Fills `buffer`, which has the source's channels, and answers the frames read: fewer than it
    /// holds only at the end. Throws `Failure` on meeting damage.
    virtual int read(AudioBuffer& buffer) = 0;
};

/// Stands for the built-in test signal wherever an audio file can be named.
inline constexpr std::string_view kTestSignalName = ":test";

/// Throws `Failure` when the file is missing or damaged, or has more than two channels.
std::unique_ptr<AudioSource> openAudio(const std::filesystem::path& path);

} // namespace tonalith::app
