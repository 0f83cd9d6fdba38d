#pragma once

#include "editor/framework/CDIB.h"
#include "editor/framework/Colour.h"

#include <cmath>

namespace tonalith {

// Drawing into a blank `CDIB`, on the window thread. Everything is clipped to the bitmap, leaves its alpha
// alone, allocates nothing and reports nothing.

/// False when any coordinate is not finite, or so far out that single precision has lost the pixel.
/// Whatever has such a coordinate is not drawn at all.
template <typename... Coordinates>
bool isDrawable(Coordinates... coordinates)
{
    constexpr double kFarthest = 1 << 20;
    return ((std::abs(static_cast<double>(coordinates)) <= kFarthest) && ...);
}

void putPixel(CDIB& dib, int x, int y, Rgb colour);

/// A line one pixel wide, with both its end points.
void drawLine(CDIB& dib, int x0, int y0, int x1, int y1, PackedColour colour);

/// Spreads a point of colour over the four pixels around it, unless one of them lies outside; a point
/// below the bitmap is raised onto it. A channel of opacity 255 is mixed in, one of opacity 0 is added.
void splatPixel(CDIB& dib, float x, float y, Rgb colour, Rgb opacity);

/// A soft line in the dark blue of the graph's border, which stops a step short of its end.
void drawSplatLine(CDIB& dib, float x0, float y0, float x1, float y1);

// The anti-aliased lines cover each pixel by the exact area that they overlap. Their ends are square and
// lie at the end points; the centre of pixel (0, 0) is (0.5, 0.5); `opacity` is 0..1.

void drawLineAA(CDIB& dib, double x0, double y0, double x1, double y1, double width, Rgb colour,
                double opacity);

/// From `x0` to `x1`, in either order, centred on `y`.
void drawHSpanAA(CDIB& dib, double x0, double x1, double y, double width, Rgb colour, double opacity);

/// From `y0` down to `y1`, centred on `x`.
void drawVSpanAA(CDIB& dib, double x, double y0, double y1, double width, Rgb colour, double opacity);

} // namespace tonalith
