#pragma once

#include <cstddef>
#include <functional>

namespace tonalith::test {

/// How often `work` did, on the calling thread, what an audio thread must never do: allocate or free.
int realTimeViolations(const std::function<void()>& work);

/// The most heap memory, in bytes, that `work` held at any one time on the calling thread.
std::ptrdiff_t peakHeapBytes(const std::function<void()>& work);

} // namespace tonalith::test
