/*
 * Turns a mouse position into the lines of text along the top of the graph, and draws them.
 * readoutsAt() fills in just the texts whose source was handed over, and draw() sets them out from
 * the canvas's left edge, middle and right edge.
 */
#include "editor/equaliser/graph/GraphReadouts.h"

#include "core/Numbers.h"
#include "editor/equaliser/ScaleLabel.h"
#include "editor/equaliser/graph/GraphText.h"

namespace tonalith {
namespace {

std::string wholeDecibels(double level)
{
    return wholeLevel(level) + "dB";
}

} // namespace

void GraphReadouts::draw(CDIB& canvas, const BitmapFont& font) const
{
    constexpr int kTop = 4;
    constexpr int kCursorLeft = 32;
    constexpr int kAnalyserWidth = 80;
    constexpr int kGraphFromRight = 110;

    drawGraphText(canvas, font, cursor, {kCursorLeft, kTop});
    drawGraphText(canvas, font, graph, {canvas.getWidth() - kGraphFromRight, kTop});
    drawGraphText(canvas, font, analyser, {(canvas.getWidth() - kAnalyserWidth) / 2, kTop});
}

GraphReadouts readoutsAt(CPoint mouse, const FrequencyAxis& axis, int height, const ResponseCurves* curves,
                         const AnalyserView* analyser)
{
    GraphReadouts texts;
    // This also keeps `mouse.x` a valid column for the lookups below, as long as the curves were
    // updated for the same axis.
    if (mouse.x < 0 || mouse.x >= axis.width() || (curves == nullptr && analyser == nullptr))
        return texts;

    texts.cursor = "Cursor: " + formatFixed(axis.frequencyAt(mouse.x), 1) + "Hz";
    if (curves != nullptr)
        texts.graph = "Graph: " + formatFixed(curves->totalCurveDb()[mouse.x], 2) + " dB";
    if (analyser != nullptr) {
        // The top edge is 0 dB and the bottom edge is minus the depth: at a depth of 96, row 100
        // of 400 reads -24.
        texts.cursor += ", " + wholeDecibels(-mouse.y * analyser->depth() / height);
        texts.analyser = "Analyser: " + wholeDecibels(analyser->levelAt(0, mouse.x)) + ", " +
                         wholeDecibels(analyser->levelAt(1, mouse.x));
    }
    return texts;
}

} // namespace tonalith
