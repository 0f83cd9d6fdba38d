/*
 * Keeps decoding with the old mode for one latency after the encoding mode changes.
 */
#include "core/StereoSwitch.h"

#include <algorithm>
#include <utility>

namespace tonalith {

int StereoSwitch::advance(StereoMode wanted, int latency, int frames) noexcept
{
    // A new latency starts from silence.
    if (std::exchange(latency_, latency) != latency || latency == 0) {
        entering_ = wanted;
        remaining_ = 0;
    }
    if (remaining_ == 0) {
        leaving_ = std::exchange(entering_, wanted);
        if (leaving_ == entering_)
            return frames;
        // With a latency of 100 and blocks of 64, the runs are 64 and 36.
        remaining_ = latency;
    }
    const int run = std::min(frames, remaining_);
    remaining_ -= run;
    return run;
}

} // namespace tonalith
