/*
 * Maps the visible frequency range onto a bar that runs logarithmically from the lowest frequency
 * to half the sample rate. A press goes to zoomBarGripAt() to find the grip, and dragZoomBar()
 * then passes the frequency under the mouse to the axis. The bar keeps no state: drawing and hit
 * testing both work out its ends from the axis.
 */
#include "editor/equaliser/graph/ZoomBar.h"

#include "editor/framework/Drawing.h"

#include <cmath>

namespace tonalith {
namespace {

/// Where `hz` lies on the bar, from 0 to 1.
double placeOnBar(double hz, const FrequencyAxis& axis)
{
    return std::log(hz / FrequencyAxis::kLowestFrequency) /
           std::log(axis.nyquist() / FrequencyAxis::kLowestFrequency);
}

} // namespace

std::optional<ScrollMode> zoomBarGripAt(CPoint where, const FrequencyAxis& axis, int height)
{
    constexpr int kGripHeight = 8;
    constexpr double kGripReach = 16;
    constexpr int kMargins = 4;
    constexpr double kFirstX = 2.5;

    if (where.y < height - kGripHeight)
        return std::nullopt;
    const double left = kFirstX + placeOnBar(axis.minFrequency(), axis) * (axis.width() - kMargins);
    const double right = kFirstX + placeOnBar(axis.maxFrequency(), axis) * (axis.width() - kMargins);
    // The left end is tested first and wins where both are in reach. Panning needs ends at least
    // 32 pixels apart: with ends at 100 and 120, a press at 110 takes the left one.
    if (std::abs(where.x - left) < kGripReach)
        return ScrollMode::leftEnd;
    if (std::abs(where.x - right) < kGripReach)
        return ScrollMode::rightEnd;
    if (left < where.x && where.x < right)
        return ScrollMode::pan;
    return std::nullopt;
}

void dragZoomBar(ScrollMode grip, int x, FrequencyAxis& axis)
{
    // The inverse of placeOnBar(), but over the full width without margins. The middle of the bar
    // gives the geometric mean of the two limits, not their average.
    const double hz = FrequencyAxis::kLowestFrequency *
                      std::pow(axis.nyquist() / FrequencyAxis::kLowestFrequency, 1.0 * x / axis.width());
    switch (grip) {
    case ScrollMode::leftEnd:
        return axis.moveLeftEdge(hz);
    case ScrollMode::rightEnd:
        return axis.moveRightEdge(hz);
    case ScrollMode::pan:
        return axis.panTo(hz);
    }
}

void drawZoomBar(CDIB& canvas, const FrequencyAxis& axis)
{
    constexpr int kMargins = 5;
    constexpr double kTickSize = 3;
    constexpr double kOpacity = 0.5;
    constexpr Rgb kColour = unpack(kPackedWhite);

    // Rounded down so that the ticks start on whole pixels and stay sharp.
    const double left = std::floor(placeOnBar(axis.minFrequency(), axis) * (axis.width() - kMargins));
    const double right = std::floor(placeOnBar(axis.maxFrequency(), axis) * (axis.width() - kMargins));
    const double y = canvas.getHeight() - kTickSize / 2;
    for (const double end : {left, right})
        drawHSpanAA(canvas, end, end + kTickSize, y, kTickSize, kColour, kOpacity);
    // Runs from the end of the left tick to the start of the right one, since translucent strokes
    // would show brighter where they overlap.
    drawHSpanAA(canvas, left + kTickSize, right, y, 1, kColour, kOpacity);
}

} // namespace tonalith
