/*
 * Multiplies both channels by one gain. A fall takes effect at once, and so does a rise unless
 * remaining_ is running: then it waits, and glides over the last kGlideFrames.
 */
#include "core/OutputGain.h"

#include <algorithm>

namespace tonalith {

void OutputGain::set(double factor) noexcept
{
    wanted_ = factor;
    present_ = std::min(present_, factor);
}

void OutputGain::apply(std::span<double> first, std::span<double> second) noexcept
{
    std::size_t done = 0;
    for (; remaining_ > 0 && done < first.size(); --remaining_, ++done) {
        // Dividing by the frames left makes equal steps, and the last one, divided by 1, arrives
        // at wanted_.
        if (remaining_ <= kGlideFrames)
            present_ += (wanted_ - present_) / remaining_;
        first[done] *= present_;
        if (!second.empty())
            second[done] *= present_;
    }
    if (remaining_ > 0)
        return;

    const double factor = present_ = wanted_;
    for (const std::span<double> channel : {first, second}) {
        for (std::size_t i = done; factor != 1 && i < channel.size(); ++i)
            channel[i] *= factor;
    }
}

} // namespace tonalith
