#pragma once

#include <functional>

namespace tonalith::test {

/// How often `work` did, on the calling thread, what an audio thread must never do: allocate or free.
int realTimeViolations(const std::function<void()>& work);

} // namespace tonalith::test
