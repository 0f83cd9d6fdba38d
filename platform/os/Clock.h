#pragma once

#include <cstdint>

namespace tonalith::os {

/// [any thread, the audio thread too] Milliseconds since some moment in the past. Wraps after 49 days.
std::uint32_t tickCount() noexcept;

/// [any thread] Whole seconds since the start of 1970.
std::int64_t calendarSeconds() noexcept;

} // namespace tonalith::os
