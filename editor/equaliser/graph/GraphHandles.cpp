#include "editor/equaliser/graph/GraphHandles.h"

#include "editor/framework/Drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tonalith {
namespace {

using Handle = GraphHandles::Handle;

constexpr double kReach = 10;
constexpr int kRadius = 6;
constexpr int kSelectedRadius = 8;
constexpr double kInactiveOpacity = 0.5;

/// A quarter of the colour and three quarters of mid grey.
Rgb dimmed(Rgb colour)
{
    const auto dim = [](int component) { return (component + 3 * 128) / 4; };
    return {dim(colour.red), dim(colour.green), dim(colour.blue)};
}

/// In whole rows of pixels, since spans that share a row would leave stripes. The ring covers its edge.
void drawDisc(CDIB& canvas, const Handle& centre, int radius, Rgb colour, double opacity)
{
    for (int row = -radius; row < radius; ++row) {
        const double y = std::round(centre.y) + row + 0.5;
        const double halfChord = std::sqrt(radius * radius - (y - centre.y) * (y - centre.y));
        drawHSpanAA(canvas, centre.x - halfChord, centre.x + halfChord, y, 1, colour, opacity);
    }
}

void drawRing(CDIB& canvas, const Handle& centre, int radius, double opacity)
{
    constexpr int kSegments = 32;
    const double width = (radius - 2) / 2.0;
    double fromX = centre.x;
    double fromY = centre.y + radius;
    for (int segment = 1; segment <= kSegments; ++segment) {
        const double angle = segment * 2 * std::numbers::pi / kSegments;
        const double toX = centre.x + radius * std::sin(angle);
        const double toY = centre.y + radius * std::cos(angle);
        drawLineAA(canvas, fromX, fromY, toX, toY, width, Rgb{}, opacity);
        fromX = toX;
        fromY = toY;
    }
}

} // namespace

GraphHandles::GraphHandles(const GraphBands& bands, const FrequencyAxis& axis, const LevelAxis& levels)
{
    std::transform(bands.begin(), bands.end(), handles_.begin(), [&](const BandSettings& band) {
        const double x = std::max(0.0, axis.xOf(band.frequency));
        const double y = std::max(0.0, levels.yOf(centreLevel(band)));
        return Handle{.x = x < axis.width() ? x : axis.width() - 1,
                      .y = std::min<double>(y, levels.height),
                      .active = !band.bypass && band.type != kFilterNone};
    });
}

int GraphHandles::rowAt(CPoint where, int selectedRow) const
{
    // From the top down: the first handle drawn at the point wins, and else of two as near the later.
    int nearest = kNoHandle;
    double leastSquare = kReach * kReach;
    for (int row = kHandleCount - 1; row >= 0; --row) {
        const double dx = handles_[row].x - where.x;
        const double dy = handles_[row].y - where.y;
        const double square = dx * dx + dy * dy;
        if (const int radius = row == selectedRow ? kSelectedRadius : kRadius; square < radius * radius)
            return row;
        if (square < leastSquare) {
            leastSquare = square;
            nearest = row;
        }
    }
    return nearest;
}

void GraphHandles::draw(CDIB& canvas, int selectedRow) const
{
    for (int row = 0; row < kHandleCount; ++row) {
        const Handle& handle = handles_[row];
        const int radius = row == selectedRow ? kSelectedRadius : kRadius;
        const double opacity = handle.active ? 1 : kInactiveOpacity;
        drawDisc(canvas, handle, radius, handle.active ? bandColour(row) : dimmed(bandColour(row)), opacity);
        drawRing(canvas, handle, radius, opacity);
    }
}

} // namespace tonalith
