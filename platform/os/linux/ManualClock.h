#pragma once

#include <cstdint>
#include <optional>

// Lets tests run the clock of the whole process by hand. Any thread may call.

namespace tonalith::os {

/// From now on the clocks and the timers see this time, in milliseconds, and no other.
void setManualTime(std::int64_t milliseconds);

/// When the earliest timer is due, if any is running.
std::optional<std::int64_t> nextTimerTick();

int timerCount();

} // namespace tonalith::os
