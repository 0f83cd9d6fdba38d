/*
 * Picks the graph's dB range from the Scale and the bands' centre levels, in steps that suit the
 * grid.
 */
#include "editor/equaliser/graph/LevelAxis.h"

#include <algorithm>
#include <cmath>

namespace tonalith {

float gridRangeStep(float decibels)
{
    constexpr float kNarrowest = 3;
    constexpr float kStep = 6;
    constexpr float kWidest = 240;
    constexpr float kRoundUpFrom = 0.9f;

    // 6.05 gives 6 and stays at 6, while 6.2 gives 7 and goes up to 12.
    const float whole = std::floor(std::abs(decibels) + kRoundUpFrom);
    return whole <= kNarrowest ? kNarrowest : std::min(kWidest, std::ceil(whole / kStep) * kStep);
}

float fitDbRange(float scale, const GraphBands& bands)
{
    constexpr double kNotchLevel = -80;

    float range = gridRangeStep(scale);
    for (const BandSettings& band : bands) {
        // Cuts widen the range as boosts do, so a notch at -80 dB would push it to 84.
        if (const double level = centreLevel(band); level > kNotchLevel)
            range = std::max(range, gridRangeStep(static_cast<float>(level)));
    }
    return range;
}

} // namespace tonalith
