#pragma once

#include "editor/equaliser/graph/FrequencyAxis.h"
#include "editor/framework/CDIB.h"

#include <optional>

// The bar along the bottom of the graph. Its width stands for all the frequencies that could be in view, and
// it marks those that are. Positions are the graph's own.

namespace tonalith {

/// The part of the bar that the mouse has hold of.
enum class ScrollMode { leftEnd, rightEnd, pan };

/// What a press at `where` takes hold of, in a graph of that height.
std::optional<ScrollMode> zoomBarGripAt(CPoint where, const FrequencyAxis& axis, int height);

/// Zooms or pans as the grip is moved to `x`.
void dragZoomBar(ScrollMode grip, int x, FrequencyAxis& axis);

void drawZoomBar(CDIB& canvas, const FrequencyAxis& axis);

} // namespace tonalith
