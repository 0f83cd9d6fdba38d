#include "core/RebuildThrottle.h"

#include <algorithm>

namespace tonalith {
namespace {

constexpr int kFramesPerRebuild = 4096;

} // namespace

void RebuildThrottle::countFrames(int frames) noexcept
{
    // The count stops once it is enough, so it cannot overflow. Only then does admit() write it.
    const int counted = samplesProcessed_.load(std::memory_order_relaxed);
    if (counted < kFramesPerRebuild)
        samplesProcessed_.store(counted + std::clamp(frames, 0, kFramesPerRebuild),
                                std::memory_order_relaxed);
}

bool RebuildThrottle::admit(std::uint32_t milliseconds, int ticksPerSecond, bool force)
{
    const bool earned = samplesProcessed_.load(std::memory_order_relaxed) >= kFramesPerRebuild;
    if (earned)
        samplesProcessed_.store(0, std::memory_order_relaxed);

    const std::uint64_t tick = std::uint64_t{milliseconds} * ticksPerSecond / 1000;
    rebuildPending_ = !force && !earned && tick == lastUpdateTick_;
    lastUpdateTick_ = tick;
    return !rebuildPending_;
}

} // namespace tonalith
