#pragma once

#include "app/AudioLoop.h"

#include <atomic>
#include <exception>
#include <thread>

namespace tonalith::app {

/// Keeps a ring of blocks filled from a loop, on a thread of its own, so that the audio thread never waits
/// for a file.
class ReadAhead {
public:
    /// The ring is full on return. The loop must outlive this, and has no other reader meanwhile.
    ReadAhead(AudioLoop& loop, int blockFrames);

    /// [audio thread] The oldest block, which is the caller's until `pop`. Null if the reading is behind.
    AudioBuffer* front() noexcept;
    /// [audio thread]
    void pop() noexcept;

    /// [any thread] What has ended the reading, or null.
    std::exception_ptr failure() const noexcept { return failed_ ? failure_ : nullptr; }

private:
    /// Divides the counters' range, so that they may wrap.
    static constexpr unsigned kBlocks = 128;

    void fill();
    void keepFilled(const std::stop_token& stop) noexcept;

    AudioLoop& loop_;
    std::vector<AudioBuffer> blocks_;
    std::atomic<unsigned> written_ = 0;
    std::atomic<unsigned> played_ = 0;
    std::exception_ptr failure_;
    std::atomic<bool> failed_ = false;
    std::jthread reader_;
};

} // namespace tonalith::app
