/*
 * Works out where the graph's lines and labels go, and draws them in two separate passes. Both
 * passes take their vertical lines from frequencyLines(), so a label is centred on the very x at
 * which its line was drawn, unless an edge pushes it aside. Labels too close together are thinned
 * out in two ways: frequencies by measuring the text, levels by a fixed stride between lines.
 * Nothing is kept between calls, so both passes need the same axes and flags to match.
 */
#include "editor/equaliser/graph/GraphGrid.h"

#include "editor/equaliser/ScaleLabel.h"
#include "editor/equaliser/graph/GraphText.h"
#include "editor/framework/Drawing.h"

#include <algorithm>
#include <cmath>

namespace tonalith {
namespace {

struct GridInk {
    int grey;
    double opacity;

    Rgb colour() const { return {grey, grey, grey}; }
};

// One entry for each index that the two bits of kOptionBackground can hold, so the lookup can't
// run past the end.
constexpr std::array<GridInk, 4> kGraphGridGrey{{{0, 0}, {48, 1}, {64, 1}, {96, 1}}};

constexpr double kLineWidth = 0.5;
constexpr int kTextHeight = 9;
constexpr int kNearMargin = 2; ///< Of the labels, at the top and on the left.
constexpr int kRightMargin = 4;

/// The leading digits of the frequencies that have a label.
std::string_view labelledDigits(const FrequencyAxis& axis, GraphFlags flags)
{
    constexpr double kZoomForAllLabels = 32;
    const double ratioInView = axis.maxFrequency() / axis.minFrequency();
    // At 44.1 kHz the right side is 1102.5, so every digit gets a label once the view spans a
    // ratio below about 34.5, such as 100 Hz to 3 kHz.
    if (kZoomForAllLabels * ratioInView < axis.nyquist() / FrequencyAxis::kLowestFrequency)
        return "123456789";
    return kOptionSparseLabels.isSetIn(flags) ? "125" : "12468";
}

std::string frequencyLabel(double hz)
{
    // From 1000 Hz up, the lines lie on whole thousands, so dropping the decimals loses nothing.
    return hz < 1000 ? formatFixed(hz, 0) : formatFixed(hz / 1000, 0) + 'k';
}

/// From the right, so that where two labels would run together, 1k is kept and 800 is left out.
void drawFrequencyLabels(CDIB& canvas, const BitmapFont& font, std::vector<FrequencyLine> lines)
{
    const int top = canvas.getHeight() - kTextHeight - kNearMargin;
    int takenFrom = canvas.getWidth();
    std::reverse(lines.begin(), lines.end());
    for (const FrequencyLine& line : lines) {
        const int width = font.textWidth(line.label);
        const int centred = static_cast<int>(line.x) - (width - 1) / 2;
        // The right margin is applied last and wins if a label is too wide for both.
        const int left = std::min(std::max(centred, kNearMargin), canvas.getWidth() - width - kRightMargin);
        // `takenFrom` moves only when a label is drawn, so one left out takes no room from the
        // next. The strict comparison keeps at least a pixel between neighbours.
        if (width > 0 && left + width < takenFrom) {
            drawGraphText(canvas, font, line.label, {left, top});
            takenFrom = left;
        }
    }
}

void drawLevelLabels(CDIB& canvas, const BitmapFont& font, const LevelAxis& levels)
{
    constexpr double kDecibelsPerLine = 6;
    for (const LevelLabel& label : levelLabels(levels)) {
        // The top line is at +dbRange: with a range of 12, the lines stand for 12, 6, 0, -6 and so
        // on.
        const std::string text = scaleLabel(levels.dbRange - kDecibelsPerLine * label.line) + "dB";
        drawGraphText(canvas, font, text,
                      {canvas.getWidth() - font.textWidth(text) - kRightMargin, label.top});
    }
}

void drawBorder(CDIB& canvas)
{
    const auto width = static_cast<float>(canvas.getWidth());
    const auto height = static_cast<float>(canvas.getHeight());
    drawSplatLine(canvas, 0, 0, width - 1, 0);
    drawSplatLine(canvas, 0, height - 1, width, height - 1);
    drawSplatLine(canvas, 0, 0, 0, height);
    drawSplatLine(canvas, width - 2, 0, width - 2, height);
}

} // namespace

std::vector<FrequencyLine> frequencyLines(const FrequencyAxis& axis, GraphFlags flags)
{
    const std::string_view labelled = labelledDigits(axis, flags);
    std::vector<FrequencyLine> lines;
    // FrequencyAxis caps its right edge at 1e7 Hz, so `decade` ends at 1e8 at the latest and
    // doesn't overflow.
    for (int decade = 10; decade <= axis.maxFrequency(); decade *= 10) {
        for (int digit = 1; digit <= 9; ++digit) {
            const double hz = digit * decade;
            const bool hasLabel = labelled.find(static_cast<char>('0' + digit)) != std::string_view::npos;
            if (hz >= axis.minFrequency() && hz <= axis.maxFrequency())
                lines.push_back({axis.xOf(hz), hasLabel ? frequencyLabel(hz) : std::string()});
        }
    }
    return lines;
}

std::vector<LevelLabel> levelLabels(const LevelAxis& levels)
{
    constexpr double kLeastSpacing = 15;
    const int last = levels.gridLineCount() - 1;
    // Rounded up so that labels are at least 15 pixels apart: 20 intervals in 120 pixels are 6
    // pixels each, and 2.5 becomes a stride of 3.
    const int stride = static_cast<int>(std::ceil(kLeastSpacing * last / std::max(levels.height, 1)));

    std::vector<LevelLabel> labels;
    // Starting here, the steps land on 0 dB.
    for (int line = last / 2 % stride; line < last; line += stride) {
        const int centred = levels.gridLineY(line) - kTextHeight / 2;
        labels.push_back({line, std::min(std::max(centred, kNearMargin), levels.height - kTextHeight)});
    }
    return labels;
}

void drawGrid(CDIB& canvas, const FrequencyAxis& axis, const LevelAxis& levels, GraphFlags flags)
{
    const GridInk ink = kGraphGridGrey[kOptionBackground.indexIn(flags)];
    for (const FrequencyLine& line : frequencyLines(axis, flags))
        drawVSpanAA(canvas, line.x, 0, levels.height - 1, kLineWidth, ink.colour(), ink.opacity);
    for (int line = 0; line < levels.gridLineCount(); ++line)
        drawHSpanAA(canvas, 0, axis.width(), levels.gridLineY(line), kLineWidth, ink.colour(), ink.opacity);
    // Takes no ink from the flags, so the border is drawn even where the grid's opacity is 0.
    drawBorder(canvas);
}

void drawGridLabels(CDIB& canvas, const BitmapFont& font, const FrequencyAxis& axis, const LevelAxis& levels,
                    GraphFlags flags)
{
    drawFrequencyLabels(canvas, font, frequencyLines(axis, flags));
    drawLevelLabels(canvas, font, levels);
}

} // namespace tonalith
