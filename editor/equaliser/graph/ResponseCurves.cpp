/*
 * Measures each band's response at every column of the graph, adds the results up and paints them.
 * update() compares its arguments with the copies kept from the last call, measures the rows that
 * differ and then sums all rows again. draw() uses those stored levels as they are, so update()
 * has to run first whenever a band or the axis changes.
 */
#include "editor/equaliser/graph/ResponseCurves.h"

#include "dsp/AnalogPrototype.h"
#include "editor/framework/Drawing.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tonalith {
namespace {

constexpr double kFillOpacity = 0.25;
constexpr double kSelectedFillOpacity = 0.5;
constexpr double kOutlineOpacity = 0.5;
constexpr double kTotalWidth = 2;

/// A fill whose curve leaves the graph is half a pixel shorter.
double fillEnd(double y, int height)
{
    if (y <= 0)
        return y + 0.5;
    return y >= height ? y - 0.5 : y;
}

/// Shades each column from 0 dB to the curve.
void fillBand(CDIB& canvas, std::span<const double> curve, const LevelAxis& levels, Rgb colour,
              double opacity)
{
    const double middle = levels.yOf(0);
    for (int column = 0; column < std::ssize(curve); ++column) {
        const double y = fillEnd(levels.yOf(curve[column]), levels.height);
        // Rows count downwards, so a boost ends above the middle and a cut below it, and the
        // span's ends have to be put in order.
        drawVSpanAA(canvas, column + 0.5, std::min(y, middle), std::max(y, middle), 1, colour, opacity);
    }
}

/// Joins the columns' levels, each at `offset` from its column's left edge.
void strokeCurve(CDIB& canvas, std::span<const double> curve, const LevelAxis& levels, double offset,
                 double width, Rgb colour, double opacity)
{
    // Each step looks back one column, so a curve of fewer than two columns draws nothing.
    for (int column = 1; column < std::ssize(curve); ++column) {
        const double x = column + offset;
        drawLineAA(canvas, x - 1, levels.yOf(curve[column - 1]), x, levels.yOf(curve[column]), width, colour,
                   opacity);
    }
}

} // namespace

void ResponseCurves::update(const GraphBands& bands, const FrequencyAxis& axis)
{
    // `axis_` is empty before the first call and so differs from any axis, which makes that call
    // measure every band.
    const bool isNewAxis = axis_ != axis;
    if (!isNewAxis && bands == bands_)
        return;

    if (isNewAxis) {
        axis_ = axis;
        frequencies_.resize(axis.width());
        for (int column = 0; column < axis.width(); ++column)
            frequencies_[column] = axis.frequencyAt(column);
    }
    for (int row = 0; row < kHandleCount; ++row) {
        if (isNewAxis || bands[row] != bands_[row]) {
            bands_[row] = bands[row];
            measureBand(row);
        }
    }
    sumBands();
}

void ResponseCurves::measureBand(int row)
{
    constexpr double kLeastMagnitude = 1e-30; // Below the widest range, and still near enough to draw to.
    const AnalogPrototype prototype = buildAnalogPrototype(bands_[row]);
    bandLevels_[row].resize(frequencies_.size());
    std::transform(frequencies_.begin(), frequencies_.end(), bandLevels_[row].begin(), [&](double hz) {
        // The floor of 1e-30 comes out as -600 dB. The logarithm of 0 would put minus infinity
        // into the total.
        return 20 * std::log10(std::max(kLeastMagnitude, analogMagnitude(prototype, hz)));
    });
}

void ResponseCurves::sumBands()
{
    // Magnitudes of filters in series multiply, so their decibels add. Starting from zero each
    // time leaves no rounding error behind from earlier changes.
    total_.assign(frequencies_.size(), 0);
    for (const std::vector<double>& band : bandLevels_)
        std::transform(band.begin(), band.end(), total_.begin(), total_.begin(), std::plus<>());
}

void ResponseCurves::draw(CDIB& canvas, const LevelAxis& levels, GraphFlags flags, int selectedRow) const
{
    if ((flags & kHideBandCurves) == 0) {
        for (int row = 0; row < kHandleCount; ++row) {
            const Rgb colour = bandColour(row);
            if (!kOptionOutlinedBands.isSetIn(flags))
                fillBand(canvas, bandLevels_[row], levels, colour,
                         row == selectedRow ? kSelectedFillOpacity : kFillOpacity);
            strokeCurve(canvas, bandLevels_[row], levels, 0.5, 1, colour, kOutlineOpacity);
        }
    }
    // After the bands, so that the total lies on top of their fills and outlines.
    if ((flags & kHideTotalCurve) == 0)
        strokeCurve(canvas, total_, levels, 0, kTotalWidth, unpack(kPackedWhite), 1);
}

} // namespace tonalith
