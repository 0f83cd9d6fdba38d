/*
 * Serves a file as endless audio by copying out of `piece_`, which holds up to 32768 frames and is
 * refilled when used up. `position_` and `pieceFrames_` mark what is left of it. When `source_` is
 * null, the piece is the whole file and is simply played again.
 */
#include "app/AudioLoop.h"

#include "app/Failure.h"

#include <algorithm>

namespace tonalith::app {
namespace {

constexpr int kPieceFrames = 32768;

} // namespace

AudioLoop::AudioLoop(const std::filesystem::path& path)
    : path_(path),
      source_(openAudio(path)),
      format_(source_->format()),
      piece_(format_.channels, kPieceFrames)
{
    readFirstPiece();
}

void AudioLoop::read(AudioBuffer& buffer)
{
    for (int filled = 0; filled < buffer.frames();) {
        if (position_ == pieceFrames_)
            readNextPiece();
        // A file of 1000 frames fills a buffer of 2500 in copies of 1000, 1000 and 500, and the
        // next call goes on at frame 500.
        const int frames = std::min(buffer.frames() - filled, pieceFrames_ - position_);
        for (int channel = 0; channel < format_.channels; ++channel)
            std::copy_n(piece_.channel(channel) + position_, frames, buffer.channel(channel) + filled);
        position_ += frames;
        filled += frames;
    }
}

void AudioLoop::readFirstPiece()
{
    pieceFrames_ = source_->read(piece_);
    if (pieceFrames_ == 0)
        throw Failure("play", path_, "it holds no audio");
    // Only the end of the file gives a short read. A file of exactly 32768 frames keeps its source
    // and is reopened.
    if (pieceFrames_ < kPieceFrames)
        source_.reset();
}

void AudioLoop::readNextPiece()
{
    position_ = 0;
    if (!source_)
        return;
    pieceFrames_ = source_->read(piece_);
    if (pieceFrames_ > 0)
        return;

    // Opening a named pipe again would wait for a writer that has gone.
    if (std::error_code ignored; std::filesystem::is_fifo(path_, ignored))
        throw Failure("play", path_, "a pipe cannot start again");
    source_ = openAudio(path_);
    // `piece_` and the callers' buffers are laid out for the first format's channels.
    if (const AudioFormat now = source_->format();
        now.channels != format_.channels || now.sampleRate != format_.sampleRate)
        throw Failure("play", path_, "its format has changed");
    readFirstPiece();
}

} // namespace tonalith::app
