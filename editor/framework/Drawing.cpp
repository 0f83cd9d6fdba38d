/*
 * Plots hard pixels, stepped lines and soft points into a bitmap's canvas. `drawLine` sends each
 * step through `putPixel`, which does the clipping across the line, while `drawSplatLine` is a row
 * of `splatPixel` calls, each of which shares its colour among four pixels through `splatInto`.
 */
#include "editor/framework/Drawing.h"

#include <algorithm>
#include <utility>

namespace tonalith {
namespace {

void splatInto(Pixel& pixel, float weight, Rgb colour, Rgb opacity)
{
    // With weight 0.5, an old channel of 100 and an added 40, opacity 255 gives 50 + 20 = 70 and
    // opacity 0 gives 100 + 20 = 120. The cap at 255 matters when light is added.
    const auto mix = [weight](int old, int added, int addedOpacity) {
        return static_cast<int>(std::min(old * (1 - weight * addedOpacity / 255) + weight * added, 255.0f));
    };
    const Rgb old = colourOf(pixel);
    setColour(pixel, {mix(old.red, colour.red, opacity.red), mix(old.green, colour.green, opacity.green),
                      mix(old.blue, colour.blue, opacity.blue)});
}

} // namespace

void putPixel(CDIB& dib, int x, int y, Rgb colour)
{
    const Canvas canvas = dib.canvas();
    if (canvas.bounds().contains({x, y}))
        setColour(canvas.row(y)[x], colour);
}

void drawLine(CDIB& dib, int x0, int y0, int x1, int y1, PackedColour colour)
{
    if (!isDrawable(x0, y0, x1, y1))
        return;
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    // Swapping the axes makes the loop walk the longer one, so a steep line has no gaps.
    // `putPixel` gets them swapped back.
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }

    // Bresenham's steps in closed form, so that the part outside the bitmap need not be walked.
    const std::int64_t dx = std::max(x1 - x0, 1);
    const std::int64_t dy = std::abs(y1 - y0);
    const int last = std::min(x1, (steep ? dib.canvas().height : dib.canvas().width) - 1);
    for (int x = std::max(x0, 0); x <= last; ++x) {
        // Rounds to the nearest step, with halves towards the start: dx 4 and dy 2 give 0, 0, 1,
        // 1, 2. The product needs the 64 bits of `dy`.
        const int steps = static_cast<int>(((x - x0) * dy + (dx - 1) / 2) / dx);
        const int y = y0 < y1 ? y0 + steps : y0 - steps;
        putPixel(dib, steep ? y : x, steep ? x : y, unpack(colour));
    }
}

void splatPixel(CDIB& dib, float x, float y, Rgb colour, Rgb opacity)
{
    const Canvas canvas = dib.canvas();
    if (!isDrawable(x, y))
        return;
    // Row + 1 must exist below. In a bitmap 10 high, 9.7 becomes 8 and falls wholly on row 8.
    y = std::min(y, static_cast<float>(canvas.height - 2));
    if (x < 0 || y < 0 || x >= static_cast<float>(canvas.width - 1))
        return;

    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const float right = x - column;
    const float below = y - row;
    splatInto(canvas.row(row)[column], (1 - right) * (1 - below), colour, opacity);
    splatInto(canvas.row(row)[column + 1], right * (1 - below), colour, opacity);
    splatInto(canvas.row(row + 1)[column], (1 - right) * below, colour, opacity);
    splatInto(canvas.row(row + 1)[column + 1], right * below, colour, opacity);
}

void drawSplatLine(CDIB& dib, float x0, float y0, float x1, float y1)
{
    constexpr Rgb kColour{17, 40, 54};
    constexpr Rgb kOpaque{255, 255, 255};
    constexpr float kLongest = 1 << 14; // Across any bitmap, and still quick to walk.

    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (!isDrawable(x0, y0, x1, y1) || length > kLongest)
        return;
    // A length of 10 gives 11 points 10/11 apart, the last at about 9.09. A length of 0 still
    // gives one point, so `count` is never a zero divisor.
    const int count = static_cast<int>(length + 1.5f);
    for (int i = 0; i < count; ++i)
        splatPixel(dib, x0 + i * dx / count, y0 + i * dy / count, kColour, kOpaque);
}

} // namespace tonalith
