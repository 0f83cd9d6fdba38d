/*
 * Supplies what the graph needs for each row of the bank: its settings, the level at its own
 * frequency and its colour.
 */
#include "editor/equaliser/graph/GraphBands.h"

#include "core/Plug.h"
#include "dsp/EQ.h"

#include <algorithm>
#include <cmath>

namespace tonalith {

GraphBands readGraphBands(const Plug& plug)
{
    GraphBands bands;
    for (int row = 0; row < kHandleCount; ++row)
        bands[row] = plug.getBandSection(row, 0)->settings();
    return bands;
}

double centreLevel(BandSettings band)
{
    // Keeps zero out of the logarithm.
    constexpr double kLeastMagnitude = 1e-6;
    // `band` is a copy, so the caller's bypass stays as it was.
    band.bypass = false;
    return 20 *
           std::log10(std::max(kLeastMagnitude, analogMagnitude(buildAnalogPrototype(band), band.frequency)));
}

Rgb bandColour(int row)
{
    constexpr float kHueStep = 30;
    return hsvToRgb(kHueStep * static_cast<float>(row), 1, 1).toRgb();
}

} // namespace tonalith
