#pragma once

#include <atomic>
#include <cstdint>

namespace tonalith {

/// Decides when the filters may be redesigned: once in each tick of a given rate, and once more for every
/// 4096 frames, so that an offline render follows its automation however fast it runs.
class RebuildThrottle {
public:
    /// [audio thread]
    void countFrames(int frames) noexcept;

    /// True when the caller is to redesign now. Otherwise the redesign is pending until a later call.
    bool admit(std::uint32_t milliseconds, int ticksPerSecond, bool force);

    bool isPending() const { return rebuildPending_; }

private:
    std::atomic<int> samplesProcessed_ = 0;
    std::uint64_t lastUpdateTick_ = 0;
    bool rebuildPending_ = false;
};

} // namespace tonalith
