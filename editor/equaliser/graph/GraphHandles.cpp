#include "editor/equaliser/graph/GraphHandles.h"

#include "editor/framework/Drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace tonalith {
namespace {

using Handle = GraphHandles::Handle;

constexpr double kReach = 10;
constexpr int kRadius = 6;
constexpr int kSelectedRadius = 8;
constexpr double kInactiveOpacity = 0.5;

constexpr double rimWidth(int radius)
{
    return (radius - 2) / 2.0;
}

// The hit test draws only the handles that could reach the pixel, and none reaches as far as this.
static_assert(kSelectedRadius + rimWidth(kSelectedRadius) / 2 < kReach);

/// All that decides a handle's pixels, but its place.
struct Look {
    int radius;
    Rgb fill;
    Rgb rim;
    double opacity;
};

/// A quarter of the colour and three quarters of mid grey.
Rgb dimmed(Rgb colour)
{
    const auto dim = [](int component) { return (component + 3 * 128) / 4; };
    return {dim(colour.red), dim(colour.green), dim(colour.blue)};
}

Look lookOf(const Handle& handle, int row, int selectedRow)
{
    return {.radius = row == selectedRow ? kSelectedRadius : kRadius,
            .fill = handle.active ? bandColour(row) : dimmed(bandColour(row)),
            .rim = Rgb{},
            .opacity = handle.active ? 1 : kInactiveOpacity};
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

void drawRing(CDIB& canvas, const Handle& centre, int radius, Rgb colour, double opacity)
{
    constexpr int kSegments = 32;
    double fromX = centre.x;
    double fromY = centre.y + radius;
    for (int segment = 1; segment <= kSegments; ++segment) {
        const double angle = segment * 2 * std::numbers::pi / kSegments;
        const double toX = centre.x + radius * std::sin(angle);
        const double toY = centre.y + radius * std::cos(angle);
        drawLineAA(canvas, fromX, fromY, toX, toY, rimWidth(radius), colour, opacity);
        fromX = toX;
        fromY = toY;
    }
}

void drawHandle(CDIB& canvas, const Handle& handle, const Look& look)
{
    drawDisc(canvas, handle, look.radius, look.fill, look.opacity);
    drawRing(canvas, handle, look.radius, look.rim, look.opacity);
}

bool mayReach(const Handle& handle, CPoint pixel)
{
    // The pixel's middle is less than a pixel from every part of it.
    const auto isNear = [](int from, double centre) { return std::abs(from + 0.5 - centre) < kReach + 1; };
    return isNear(pixel.x, handle.x) && isNear(pixel.y, handle.y);
}

} // namespace

GraphHandles::GraphHandles(const GraphBands& bands, const FrequencyAxis& axis, const LevelAxis& levels)
    : graph_{0, 0, axis.width(), levels.height}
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
    if (const int drawn = drawnAt(where, selectedRow); drawn != kNoHandle)
        return drawn;

    // Of two as near, the one drawn later.
    int nearest = kNoHandle;
    double leastSquare = kReach * kReach;
    for (int row = kHandleCount - 1; row >= 0; --row) {
        const double dx = handles_[row].x - where.x;
        const double dy = handles_[row].y - where.y;
        if (const double square = dx * dx + dy * dy; square < leastSquare) {
            leastSquare = square;
            nearest = row;
        }
    }
    return nearest;
}

void GraphHandles::draw(CDIB& canvas, int selectedRow) const
{
    for (int row = 0; row < kHandleCount; ++row)
        drawHandle(canvas, handles_[row], lookOf(handles_[row], row, selectedRow));
}

/// The last row whose ink reaches the pixel, or kNoHandle.
int GraphHandles::drawnAt(CPoint pixel, int selectedRow) const
{
    if (!graph_.contains(pixel))
        return kNoHandle;

    // The probe reaches from the graph's corner to the pixel, so that every edge is cut as in the picture.
    // Each handle is drawn into it in black, and the faintest of its ink darkens the white pixel.
    constexpr Rgb kUntouched{255, 255, 255};
    std::optional<CDIB> probe;
    Pixel* probed = nullptr;
    for (int row = kHandleCount - 1; row >= 0; --row) {
        if (!mayReach(handles_[row], pixel))
            continue;
        if (!probe) {
            probe.emplace(CRect{0, 0, pixel.x + 1, pixel.y + 1});
            probed = probe->getRow(pixel.y) + pixel.x;
            setColour(*probed, kUntouched);
        }
        Look inBlack = lookOf(handles_[row], row, selectedRow);
        inBlack.fill = inBlack.rim = Rgb{};
        drawHandle(*probe, handles_[row], inBlack);
        if (colourOf(*probed) != kUntouched)
            return row;
    }
    return kNoHandle;
}

} // namespace tonalith
