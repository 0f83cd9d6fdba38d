#pragma once

#include "dsp/BandSettings.h"
#include "editor/framework/Colour.h"

#include <array>

namespace tonalith {

class Plug;

/// The graph has a curve and a handle for each row of the bank: the HPF, bands 1 to 6, the LPF and HPF2.
inline constexpr int kHandleCount = 9;
inline constexpr int kNoHandle = -1;

using GraphBands = std::array<BandSettings, kHandleCount>;

/// What the bank was last given, so with Scale, Shift and AutoListen applied.
GraphBands readGraphBands(const Plug& plug);

/// The level in dB of a band's own curve at its frequency, whether it is bypassed or not. At least -120.
double centreLevel(BandSettings band);

Rgb bandColour(int row);

} // namespace tonalith
