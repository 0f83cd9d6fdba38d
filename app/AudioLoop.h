#pragma once

#include "app/AudioSource.h"

namespace tonalith::app {

/// An audio file that starts again, without a gap, whenever it ends. Everything here throws `Failure`.
class AudioLoop {
public:
    /// Refuses a file that holds no audio.
    explicit AudioLoop(const std::filesystem::path& path);

    const AudioFormat& format() const noexcept { return format_; }

    /// Fills all of `buffer`, which has the file's channels.
    void read(AudioBuffer& buffer);

private:
    void readFirstPiece();
    void readNextPiece();

    std::filesystem::path path_;
    /// Null when the whole file is in `piece_`: a short one could not be reopened as fast as it plays.
    std::unique_ptr<AudioSource> source_;
    AudioFormat format_;
    AudioBuffer piece_;
    int pieceFrames_ = 0;
    int position_ = 0;
};

} // namespace tonalith::app
