#pragma once

#include "core/Tags.h"
#include "editor/equaliser/graph/GraphBands.h"

namespace tonalith {

/// In place of a parameter, where a gesture does nothing.
inline constexpr int kNoParameter = -1;

/// What follows the mouse sideways, and what follows it up and down.
using ParameterPair = std::array<int, 2>;

/// The parameters that one handle edits.
struct HandleGestures {
    ParameterPair drag;
    ParameterPair alternativeDrag; ///< With the right button, Shift or Alt.
    int wheel;
    int toggle; ///< With Control or a double click.
    int shiftToggle;
};

inline constexpr std::array<HandleGestures, kHandleCount> kHandleGestures{{
    {{kHPFFrequency, kHPFResonance}, {kNoParameter, kHPFOrder}, kHPFResonance, kHPFBypass, kNoParameter},
    {{kBand1Frequency, kBand1Gain}, {kBand1Q, kBand1Shift}, kBand1Q, kBand1Bypass, kBand1Type},
    {{kBand2Frequency, kBand2Gain}, {kBand2Q, kBand2Q}, kBand2Q, kBand2Bypass, kBand2Type},
    {{kBand3Frequency, kBand3Gain}, {kBand3Q, kBand3Q}, kBand3Q, kBand3Bypass, kBand3Type},
    {{kBand4Frequency, kBand4Gain}, {kBand4Q, kBand4Q}, kBand4Q, kBand4Bypass, kBand4Type},
    {{kBand5Frequency, kBand5Gain}, {kBand5Q, kBand5Q}, kBand5Q, kBand5Bypass, kBand5Type},
    {{kBand6Frequency, kBand6Gain}, {kBand6Q, kBand6Shift}, kBand6Q, kBand6Bypass, kBand6Type},
    {{kLPFFrequency, kLPFResonance}, {kNoParameter, kLPFOrder}, kLPFFrequency, kLPFBypass, kNoParameter},
    {{kHPF2Frequency, kHPF2Order}, {kNoParameter, kNoParameter}, kNoParameter, kHPF2Bypass, kNoParameter},
}};

} // namespace tonalith
