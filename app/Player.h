#pragma once

#include "app/Instance.h"
#include "app/ReadAhead.h"

#include <span>

namespace tonalith::app {

/// Runs a loop through an instance of a real-time type, a block at a time. Both must outlive it.
class Player {
public:
    Player(AudioLoop& loop, Instance& instance);

    /// About 10 ms, whatever the sample rate.
    int blockFrames() const noexcept { return blockFrames_; }

    /// [audio thread] Fills one block, whose channels are interleaved. Answers false, and gives silence,
    /// if the block is not to be had; the audio then goes on later from where it stopped.
    bool play(std::span<float> block) noexcept;

    /// [any thread but the audio thread] What has gone wrong with the file or the plug-in, or null.
    std::exception_ptr failure() const;

private:
    bool render(AudioBuffer& audio) noexcept;

    Instance& instance_;
    int blockFrames_;
    ReadAhead input_;
    std::atomic<ErrorCode> error_ = kNoError;
};

} // namespace tonalith::app
