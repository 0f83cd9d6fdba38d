#pragma once

#include <span>
#include <vector>

namespace tonalith {

/// Delays one channel. It has room for the longest latency from the start, so the audio thread can follow
/// the bank's latency by itself. All but the construction belongs to that thread.
class DelayRing {
public:
    static constexpr int kMaxDelay = 65536;

    /// Replaces the samples by those of `delay` frames ago. A new delay starts from silence.
    void process(std::span<double> samples, int delay) noexcept;

    /// Starts from silence. It takes next to no time.
    void reset() noexcept;

private:
    std::vector<double> ring_ = std::vector<double>(kMaxDelay);
    int delay_ = 0;
    int position_ = 0;
    bool hasWrapped_ = false; ///< Until then, what lies ahead of the position is stale.
};

} // namespace tonalith
