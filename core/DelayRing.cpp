/*
 * Exchanges each incoming sample for the one stored `delay` frames earlier, so one buffer serves
 * for both reading and writing.
 */
#include "core/DelayRing.h"

#include <algorithm>

namespace tonalith {

void DelayRing::process(std::span<double> samples, int delay) noexcept
{
    if (delay != delay_)
        reset();
    delay_ = delay;

    while (delay > 0 && !samples.empty()) {
        // A run stops where the ring wraps: with delay 5, position 3 and 4 samples, the runs are 2
        // and 2.
        const std::span run = samples.first(std::min<std::size_t>(samples.size(), delay - position_));
        std::swap_ranges(run.begin(), run.end(), ring_.begin() + position_);
        if (!hasWrapped_)
            std::fill(run.begin(), run.end(), 0.0);

        samples = samples.subspan(run.size());
        position_ += static_cast<int>(run.size());
        if (position_ == delay) {
            position_ = 0;
            hasWrapped_ = true;
        }
    }
}

void DelayRing::reset() noexcept
{
    position_ = 0;
    hasWrapped_ = false;
}

} // namespace tonalith
