/*
 * Two counters share the ring without a lock: the reading side alone advances `written_`, once a
 * block is filled, and the audio thread alone advances `played_`, once it is done with one.
 */
#include "app/ReadAhead.h"

#include <chrono>

namespace tonalith::app {
namespace {

constexpr std::chrono::milliseconds kPause{50};

} // namespace

ReadAhead::ReadAhead(AudioLoop& loop, int blockFrames)
    : loop_(loop), blocks_(kBlocks, AudioBuffer(loop.format().channels, blockFrames))
{
    fill();
    reader_ = std::jthread([this](const std::stop_token& stop) { keepFilled(stop); });
}

AudioBuffer* ReadAhead::front() noexcept
{
    return played_ == written_ ? nullptr : &blocks_[played_ % kBlocks];
}

void ReadAhead::pop() noexcept
{
    ++played_;
}

void ReadAhead::fill()
{
    // With 130 written and 5 played, 125 wait and 3 are free; the next goes to slot 130 % 128 = 2.
    for (unsigned free = kBlocks - (written_ - played_); free > 0; --free) {
        loop_.read(blocks_[written_ % kBlocks]);
        ++written_;
    }
}

void ReadAhead::keepFilled(const std::stop_token& stop) noexcept
{
    try {
        while (!stop.stop_requested()) {
            fill();
            std::this_thread::sleep_for(kPause);
        }
    } catch (...) {
        // Stored before the flag is set, since `failure` reads it only after seeing the flag.
        failure_ = std::current_exception();
        failed_ = true;
    }
}

} // namespace tonalith::app
