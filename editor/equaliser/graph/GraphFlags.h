#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tonalith {

class SettingsStore;

/// The preferences that concern the graph, packed into one word.
using GraphFlags = std::int32_t;

/// The bits of `GraphFlags` that hold the index of one preference's option.
struct GraphOption {
    std::string_view preference;
    int firstBit;
    int bitCount;

    constexpr int indexIn(GraphFlags flags) const { return flags >> firstBit & mask(); }
    constexpr bool isSetIn(GraphFlags flags) const { return indexIn(flags) != 0; }

    /// The word with `index`, cut to the field's width, in this field alone.
    constexpr GraphFlags pack(int index) const { return (index & mask()) << firstBit; }
    constexpr int mask() const { return (1 << bitCount) - 1; }
};

inline constexpr GraphOption kOptionAnalyserHidesEQ{"Analyser Hides EQ", 0, 1};
inline constexpr GraphOption kOptionGraphDisplay{"Graph Display", 1, 2};
inline constexpr GraphOption kOptionOutlinedBands{"Graph Filled Bands", 3, 1};
inline constexpr GraphOption kOptionHiddenHandles{"Graph Handles", 4, 1};
inline constexpr GraphOption kOptionReadout{"Graph Readout", 5, 2};
inline constexpr GraphOption kOptionAnalyserOpacity{"Analyser Opacity", 7, 2};
inline constexpr GraphOption kOptionAnalyserDepth{"Analyser Depth", 9, 2};
inline constexpr GraphOption kOptionSparseLabels{"Frequency Labels", 11, 1};
inline constexpr GraphOption kOptionInvertedQ{"Inverted Q", 12, 1};
inline constexpr GraphOption kOptionAnalyserTilt{"Analyser Tilt", 13, 2};
inline constexpr GraphOption kOptionAnalyserSmoothing{"Analyser Smoothing", 15, 2};
inline constexpr GraphOption kOptionAnalyserColour{"Analyser Colour", 17, 1};
inline constexpr GraphOption kOptionBackground{"Graph Background", 18, 2};
inline constexpr GraphOption kOptionScrollbar{"Graph Scrollbar", 20, 1};
inline constexpr GraphOption kOptionAnalyserDisplay{"Analyser Display", 21, 2};

inline constexpr std::array kGraphOptions{
    kOptionAnalyserHidesEQ, kOptionGraphDisplay,    kOptionOutlinedBands,     kOptionHiddenHandles,
    kOptionReadout,         kOptionAnalyserOpacity, kOptionAnalyserDepth,     kOptionSparseLabels,
    kOptionInvertedQ,       kOptionAnalyserTilt,    kOptionAnalyserSmoothing, kOptionAnalyserColour,
    kOptionBackground,      kOptionScrollbar,       kOptionAnalyserDisplay,
};

// The indexes of two of the options are sets of bits themselves.
inline constexpr GraphFlags kHideBandCurves = kOptionGraphDisplay.pack(1);
inline constexpr GraphFlags kHideTotalCurve = kOptionGraphDisplay.pack(2);
inline constexpr GraphFlags kShowAnalyserReadout = kOptionReadout.pack(1);
inline constexpr GraphFlags kShowGraphReadout = kOptionReadout.pack(2);

/// Every one of `kGraphOptions` as the store has it.
GraphFlags readGraphFlags(const SettingsStore& store);

} // namespace tonalith
