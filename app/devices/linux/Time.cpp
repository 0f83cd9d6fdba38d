/*
 * Moves a manual clock forward by the given time instead of sleeping.
 */
#include "app/devices/Devices.h"
#include "platform/os/linux/ManualClock.h"

namespace tonalith::app {

void letTimePass(int milliseconds)
{
    constexpr std::int64_t kStart = 1'000'000;
    // Kept between calls, so the steps add up.
    static std::int64_t now = kStart;
    now += milliseconds;
    os::setManualTime(now);
}

} // namespace tonalith::app
