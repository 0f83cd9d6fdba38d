#pragma once

#include "editor/equaliser/graph/AnalyserView.h"
#include "editor/equaliser/graph/ResponseCurves.h"

#include <string>

namespace tonalith {

/// The texts along the top of the graph, which say what lies under the mouse. Those not shown are empty.
struct GraphReadouts {
    std::string cursor;
    std::string analyser;
    std::string graph;

    void draw(CDIB& canvas, const BitmapFont& font) const;
};

/// `mouse` is in the graph's own coordinates; to the left or right of the graph there is nothing to read.
/// `curves` and `analyser` are null unless their readout is wanted.
GraphReadouts readoutsAt(CPoint mouse, const FrequencyAxis& axis, int height, const ResponseCurves* curves,
                         const AnalyserView* analyser);

} // namespace tonalith
