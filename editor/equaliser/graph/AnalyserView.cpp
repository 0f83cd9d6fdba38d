/*
 * Turns the core's two analyser channels into the spectrum behind the curves. `update` leaves one
 * height for each pixel column in `columns_`, where 0 is the bottom edge and 1 the top. The
 * drawing methods use what the last `update` left, including the depth of the scale, so it has to
 * run before them.
 */
#include "editor/equaliser/graph/AnalyserView.h"

#include "core/Plug.h"
#include "editor/equaliser/ScaleLabel.h"
#include "editor/equaliser/graph/GraphGrid.h"
#include "editor/equaliser/graph/GraphText.h"
#include "editor/framework/Drawing.h"

namespace tonalith {
namespace {

struct Display {
    bool filled;
    bool outlined;
};

// Each is in the order of its preference's options.
constexpr std::array<double, 4> kAnalyserTilt{0, 3, 4.5, 6};
constexpr std::array<double, 4> kAnalyserDepth{96, 80, 64, 48};
constexpr std::array<int, 4> kAnalyserSmoothing{1, 2, 4, 8};
constexpr std::array<double, 4> kAnalyserOpacity{1, 0.5, 0.25, 0.15};
constexpr std::array<Rgb, 2> kSecondColour{{{26, 85, 129}, {255, 0, 0}}};
constexpr std::array<Display, 4> kAnalyserDisplay{
    {{true, false}, {false, true}, {true, true}, {false, false}}};

// A height of 0.75 in a canvas 200 high starts the span at (1 - 0.75) * 200 = 50 and runs it to
// the bottom.
void fillSpectrum(CDIB& canvas, std::span<const double> columns, Rgb colour, double opacity)
{
    const int height = canvas.getHeight();
    for (int column = 0; column < std::ssize(columns); ++column)
        drawVSpanAA(canvas, column + 0.5, (1 - columns[column]) * height, height, 1, colour, opacity);
}

// Joins the centres of neighbouring columns, the first line running from x = 0.5 to 1.5. A single
// column gives no line.
void outlineSpectrum(CDIB& canvas, std::span<const double> columns, Rgb colour)
{
    const int height = canvas.getHeight();
    for (int column = 1; column < std::ssize(columns); ++column)
        drawLineAA(canvas, column - 0.5, (1 - columns[column - 1]) * height, column + 0.5,
                   (1 - columns[column]) * height, 1, colour, 1);
}

} // namespace

AnalyserView::AnalyserView(const FrequencyAxis& axis)
{
    // `update` takes a span of exactly `kFrameCount` values from each of these, and so relies on
    // this size.
    frames_.fill(std::vector<double>(Spectrum::kFrameCount));
    columns_.fill(std::vector<double>(axis.width()));
}

void AnalyserView::update(const Plug& plug, const FrequencyAxis& axis, GraphFlags flags)
{
    settings_.depth = kAnalyserDepth[kOptionAnalyserDepth.indexIn(flags)];
    settings_.tilt = kAnalyserTilt[kOptionAnalyserTilt.indexIn(flags)];
    settings_.smoothing = kAnalyserSmoothing[kOptionAnalyserSmoothing.indexIn(flags)];

    plug.copyAnalyserFrames(frames_[0], frames_[1]);
    // `columns_` is not cleared first, because the decay keeps a share of each old height.
    for (int channel = 0; channel < kChannelCount; ++channel)
        spectrum_.computeSpectrum(std::span(frames_[channel]).first<Spectrum::kFrameCount>(), axis, settings_,
                                  columns_[channel]);
}

void AnalyserView::drawAnalyser(CDIB& canvas, GraphFlags flags) const
{
    const Display display = kAnalyserDisplay[kOptionAnalyserDisplay.indexIn(flags)];
    const std::array colours{unpack(kPackedWhite), kSecondColour[kOptionAnalyserColour.indexIn(flags)]};

    for (int channel = 0; display.filled && channel < kChannelCount; ++channel)
        fillSpectrum(canvas, columns_[channel], colours[channel],
                     kAnalyserOpacity[kOptionAnalyserOpacity.indexIn(flags)]);
    // Outlines follow all the fills, so neither channel's fill covers the other's outline. The
    // last display option has neither.
    for (int channel = 0; display.outlined && channel < kChannelCount; ++channel)
        outlineSpectrum(canvas, columns_[channel], colours[channel]);
}

void AnalyserView::drawScale(CDIB& canvas, const BitmapFont& font, const LevelAxis& levels) const
{
    constexpr PackedColour kColour = pack({87, 133, 166});
    constexpr int kLeft = 4;
    for (const LevelLabel& label : levelLabels(levels)) {
        const double level = -(label.line * depth()) / (levels.gridLineCount() - 1);
        drawGraphText(canvas, font, scaleLabel(level) + "dB", {kLeft, label.top}, kColour);
    }
}

} // namespace tonalith
