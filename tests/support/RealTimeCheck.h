#pragma once

#include <cstddef>
#include <functional>

namespace tonalith::test {

/// What an audio thread must never do.
struct RealTimeViolations {
    int allocations = 0;
    int frees = 0;
    int locks = 0;
};

/// What `work` did on the calling thread, in this program and in the modules that it has loaded.
RealTimeViolations watchRealTime(const std::function<void()>& work);

/// Whether locks are counted on this system.
bool canSeeLocks();

/// All three kinds together.
inline int realTimeViolations(const std::function<void()>& work)
{
    const RealTimeViolations seen = watchRealTime(work);
    return seen.allocations + seen.frees + seen.locks;
}

/// The most heap memory, in bytes, that `work` held at any one time on the calling thread.
std::ptrdiff_t peakHeapBytes(const std::function<void()>& work);

} // namespace tonalith::test
