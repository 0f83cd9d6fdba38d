#pragma once

#include "dsp/Relaxed.h"

#include <array>
#include <atomic>
#include <span>

namespace tonalith {

inline constexpr int kAnalyserRingFrames = 8192;

/// The newest frames of two channels, for the spectrum analyser. Nobody waits: a copy that the audio thread
/// overtakes has some frames that are too new, which only shows in one picture.
class AnalyserTap {
public:
    /// [audio thread] `second` is as long as `first`, or empty for silence.
    void feed(std::span<const double> first, std::span<const double> second) noexcept;

    /// [any thread] Oldest first. The spans are of one length, at most that of the ring.
    void copyNewest(std::span<double> left, std::span<double> right) const noexcept;
    void clear() noexcept;

private:
    using Ring = std::array<Relaxed<float>, kAnalyserRingFrames>;

    Ring left_;
    Ring right_;
    std::atomic<std::size_t> writePosition_ = 0;
};

} // namespace tonalith
