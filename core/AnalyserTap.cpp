/*
 * Keeps the newest frames of two channels in a ring that one thread writes and others read without
 * locks. Feeding stores the samples first and then publishes the new write position, from which a
 * copy counts back. Clearing zeroes the samples but leaves the position alone.
 */
#include "core/AnalyserTap.h"

#include <algorithm>

namespace tonalith {
namespace {

/// Far over full scale, and low enough for a spectrum of it to be finite.
constexpr float kLoudest = 1e6f;

} // namespace

void AnalyserTap::feed(std::span<const double> first, std::span<const double> second) noexcept
{
    // Relaxed is enough here, because feed() is the only writer of the position.
    const std::size_t start = writePosition_.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < first.size(); ++i) {
        const std::size_t position = (start + i) % kAnalyserRingFrames;
        left_[position] = static_cast<float>(first[i]);
        right_[position] = second.empty() ? 0 : static_cast<float>(second[i]);
    }
    writePosition_.store((start + first.size()) % kAnalyserRingFrames, std::memory_order_release);
}

void AnalyserTap::copyNewest(std::span<double> left, std::span<double> right) const noexcept
{
    // The ring's length is added before the subtraction so that the unsigned value cannot wrap:
    // position 10 and 100 frames give 8102.
    const std::size_t start =
        writePosition_.load(std::memory_order_acquire) + kAnalyserRingFrames - left.size();
    for (std::size_t i = 0; i < left.size(); ++i) {
        const std::size_t position = (start + i) % kAnalyserRingFrames;
        left[i] = std::clamp(left_[position].get(), -kLoudest, kLoudest);
        right[i] = std::clamp(right_[position].get(), -kLoudest, kLoudest);
    }
}

void AnalyserTap::clear() noexcept
{
    std::fill(left_.begin(), left_.end(), 0.0f);
    std::fill(right_.begin(), right_.end(), 0.0f);
}

} // namespace tonalith
