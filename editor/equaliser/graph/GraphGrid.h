#pragma once

#include "editor/equaliser/graph/FrequencyAxis.h"
#include "editor/equaliser/graph/GraphFlags.h"
#include "editor/equaliser/graph/LevelAxis.h"
#include "editor/framework/BitmapFont.h"

#include <string>
#include <vector>

namespace tonalith {

struct FrequencyLine {
    double x;
    std::string label; ///< Empty for most.
};

/// The vertical lines in view, from the left: 10, 20 ... 90, 100, 200 ... Hz.
std::vector<FrequencyLine> frequencyLines(const FrequencyAxis& axis, GraphFlags flags);

struct LevelLabel {
    int line; ///< Counted from the top.
    int top;  ///< Of the text.
};

/// Every horizontal line but the last has a label, unless the lines are too close for that to be legible.
std::vector<LevelLabel> levelLabels(const LevelAxis& levels);

/// The lines and the border.
void drawGrid(CDIB& canvas, const FrequencyAxis& axis, const LevelAxis& levels, GraphFlags flags);

/// The lines' labels, along the bottom and the right edge.
void drawGridLabels(CDIB& canvas, const BitmapFont& font, const FrequencyAxis& axis, const LevelAxis& levels,
                    GraphFlags flags);

} // namespace tonalith
