#pragma once

#include "editor/equaliser/graph/GraphBands.h"

namespace tonalith {

/// The graph's vertical axis, linear in dB: `dbRange` at the top edge, 0 dB in the middle.
struct LevelAxis {
    int height;
    float dbRange;

    double yOf(double decibels) const { return (0.5 - decibels / (2 * dbRange)) * height; }
    double decibelsPerPixel() const { return 2.0 * dbRange / height; }

    /// The grid's lines are 6 dB apart, from the top row to the bottom row.
    int gridLineCount() const { return static_cast<int>(dbRange / 3 + 1); }
    int gridLineY(int line) const { return (height - 1) * line / (gridLineCount() - 1); }
};

/// The range that holds a level, give or take a tenth of a dB: 3, or a multiple of 6 up to 240.
float gridRangeStep(float decibels);

/// The range that holds the Scale and every band's handle, save those at the bottom of a notch.
float fitDbRange(float scale, const GraphBands& bands);

} // namespace tonalith
