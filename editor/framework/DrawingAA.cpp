#include "editor/framework/Drawing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

namespace tonalith {
namespace {

constexpr int kFullAlpha = 1 << 16;

/// Mixes a colour into a pixel by a 16.16 fraction, in each channel old + (((colour - old) * alpha) >> 16).
void blend(Pixel& pixel, Rgb colour, int alpha)
{
    const auto mix = [alpha](int old, int ink) { return old + (((ink - old) * alpha) >> 16); };
    const Rgb old = colourOf(pixel);
    setColour(pixel, {mix(old.red, colour.red), mix(old.green, colour.green), mix(old.blue, colour.blue)});
}

/// Does exactly what `blend` does, to four pixels at a time, for the runs that share one alpha.
///
/// A channel becomes (old * (kFullAlpha - alpha) + colour * alpha) >> 16. To fit lanes of 16 bits, both
/// the factor and the colour's share are cut into their low byte and the rest.
class RunBlend {
public:
    RunBlend(Rgb colour, int alpha)
        : blueAndRed_(kFullAlpha - alpha, colour.blue * alpha, kFullAlpha - alpha, colour.red * alpha),
          greenAndAlpha_(kFullAlpha - alpha, colour.green * alpha, kFullAlpha, 0)
    {
    }

    /// Blends `count` pixels that lie `step` apart.
    void operator()(Pixel* first, int step, int count) const
    {
        std::ptrdiff_t at = 0;
        for (; count >= 4; count -= 4, at += 4 * step) {
            Pixel* const p = first + at;
            const Pixels mixed = mix(Pixels{p[0], p[step], p[2 * step], p[3 * step]});
            for (int i = 0; i < 4; ++i)
                p[i * step] = mixed[i];
        }
        for (; count > 0; --count, at += step)
            first[at] = mix(Pixels{first[at]})[0];
    }

private:
    using Pixels = Pixel __attribute__((vector_size(16)));
    using Words = std::uint16_t __attribute__((vector_size(16)));

    /// The channels in the lower and in the upper half of a pixel.
    struct ChannelPair {
        ChannelPair(int lowerFactor, int lowerShare, int upperFactor, int upperShare)
            : fineFactor(halves(lowerFactor & 0xFF, upperFactor & 0xFF)),
              fineShare(halves(lowerShare & 0xFF, upperShare & 0xFF)),
              coarseFactor(halves(lowerFactor >> 8, upperFactor >> 8)),
              coarseShare(halves(lowerShare >> 8, upperShare >> 8))
        {
        }

        static Words halves(Pixel lower, Pixel upper)
        {
            return std::bit_cast<Words>(Pixels{} + (lower | upper << 16));
        }

        /// The result is in the high bytes.
        Words mix(Words old) const
        {
            return old * coarseFactor + coarseShare + ((old * fineFactor + fineShare) >> 8);
        }

        Words fineFactor, fineShare, coarseFactor, coarseShare;
    };

    Pixels mix(Pixels pixels) const
    {
        const auto old = std::bit_cast<Words>(pixels);
        return std::bit_cast<Pixels>(blueAndRed_.mix(old & 0xFF) >> 8 |
                                     (greenAndAlpha_.mix(old >> 8) & 0xFF00));
    }

    ChannelPair blueAndRed_;
    ChannelPair greenAndAlpha_;
};

class Ink {
public:
    Ink(Rgb colour, double opacity)
        : colour_(colour),
          fullAlpha_(opacity > 0 ? static_cast<float>(std::min(opacity, 1.0)) * kFullAlpha : 0)
    {
    }

    bool visible() const { return fullAlpha_ > 0; }

    /// `coverage` is 0..1.
    void cover(Pixel& pixel, float coverage) const { blend(pixel, colour_, alphaFor(coverage)); }
    RunBlend run(float coverage) const { return {colour_, alphaFor(coverage)}; }

private:
    int alphaFor(float coverage) const { return static_cast<int>(coverage * fullAlpha_); }

    Rgb colour_;
    float fullAlpha_;
};

/// A stretch of one axis, cut to the bitmap, and the pixels `first` .. `end` - 1 that it touches.
struct Stretch {
    Stretch(float from, float to, int size)
        : low(std::max(from, 0.0f)),
          high(std::min(to, static_cast<float>(size))),
          first(static_cast<int>(low)),
          end(low < high ? ceiling(high) : first)
    {
    }

    float coverage(int pixel) const
    {
        return std::min(high, static_cast<float>(pixel + 1)) - std::max(low, static_cast<float>(pixel));
    }

    static int ceiling(float positive)
    {
        const int whole = static_cast<int>(positive);
        return whole + (static_cast<float>(whole) < positive ? 1 : 0);
    }

    float low, high;
    int first, end;
};

Stretch between(double from, double to, int size)
{
    return {static_cast<float>(from), static_cast<float>(to), size};
}

/// Fills an upright rectangle in lines that run `along`; between its two ends a line has one coverage.
void fillSpan(Pixel* pixels, const Stretch& along, int alongStep, const Stretch& across, int acrossStep,
              const Ink& ink)
{
    const int last = along.end - 1;
    if (last < along.first || !ink.visible())
        return;
    for (int index = across.first; index < across.end; ++index) {
        Pixel* const line = pixels + index * acrossStep;
        const float coverage = across.coverage(index);
        ink.cover(line[along.first * alongStep], coverage * along.coverage(along.first));
        if (last == along.first)
            continue;
        ink.run(coverage)(line + (along.first + 1) * alongStep, alongStep, last - along.first - 1);
        ink.cover(line[last * alongStep], coverage * along.coverage(last));
    }
}

/// One number for each of a rectangle's four edges.
using Edges = float __attribute__((vector_size(4 * sizeof(float))));

Edges all(float value)
{
    return Edges{value, value, value, value};
}

Edges lesser(Edges a, Edges b)
{
    return a < b ? a : b;
}

Edges greater(Edges a, Edges b)
{
    return a > b ? a : b;
}

Edges toUnitRange(Edges a)
{
    return lesser(greater(a, all(0)), all(1));
}

template <typename Combine>
float reduce(Edges a, Combine combine)
{
    a = combine(a, Edges{a[2], a[3], a[0], a[1]});
    return combine(a, Edges{a[1], a[0], a[3], a[2]})[0];
}

/// The pieces of a rectangle's edges that lie in one row of pixels.
struct RowEdges {
    Edges left, right;
    Edges descent; ///< Negative where the outline climbs, and 0 for an edge that misses the row.

    /// The columns that the rectangle touches in this row.
    Stretch columns(int width) const
    {
        const auto present = descent != 0;
        return {reduce(present ? left : all(static_cast<float>(width)), lesser),
                reduce(present ? right : all(0), greater), width};
    }

    /// Each edge adds, with its sign, the part of the pixel to its right. What is left is the part
    /// inside the outline.
    float coverage(int column, Edges perWidth) const
    {
        const Edges least = static_cast<float>(column + 1) - right;
        const Edges most = static_cast<float>(column + 1) - left;
        const Edges shareBeyond = toUnitRange(-least * perWidth);
        const Edges shareBefore = 1 - toUnitRange((1 - least) * perWidth);
        const Edges meanInside = (toUnitRange(least) + toUnitRange(most)) * 0.5f;
        const Edges area = descent * (shareBefore + (1 - shareBeyond - shareBefore) * meanInside);
        return std::min(std::abs(reduce(area, std::plus<>())), 1.0f);
    }
};

/// Fills the outline through the four corners (x, y).
void fillRectangle(const Canvas& canvas, Edges x, Edges y, const Ink& ink)
{
    constexpr float kNegligible = 1e-6f;
    const Edges nextY{y[1], y[2], y[3], y[0]};
    const Edges run = Edges{x[1], x[2], x[3], x[0]} - x;
    const Edges rise = nextY - y;
    const Edges slope = run / (greater(rise, -rise) < kNegligible ? all(1) : rise);

    const int width = canvas.width;
    const Stretch rows(reduce(y, lesser), reduce(y, greater), canvas.height);
    for (int row = rows.first; row < rows.end; ++row) {
        const Edges top = y - static_cast<float>(row);
        const Edges fromY = toUnitRange(top);
        const Edges toY = toUnitRange(nextY - static_cast<float>(row));
        const Edges fromX = x + (fromY - top) * slope;
        const Edges toX = x + (toY - top) * slope;
        const RowEdges edges{lesser(fromX, toX), greater(fromX, toX), toY - fromY};

        const Edges perWidth = 1 / greater(edges.right - edges.left, all(kNegligible));
        const Stretch columns = edges.columns(width);
        Pixel* const pixels = canvas.row(row);
        for (int column = columns.first; column < columns.end; ++column)
            ink.cover(pixels[column], edges.coverage(column, perWidth));
    }
}

} // namespace

void drawLineAA(CDIB& dib, double x0, double y0, double x1, double y1, double width, Rgb colour,
                double opacity)
{
    if (!isDrawable(x0, y0, x1, y1, width))
        return;
    if (x0 == x1)
        return drawVSpanAA(dib, x0, std::min(y0, y1), std::max(y0, y1), width, colour, opacity);
    if (y0 == y1)
        return drawHSpanAA(dib, x0, x1, y0, width, colour, opacity);

    constexpr double kShortestLine = 0.001;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double scale = 0.5 * width / std::max(std::sqrt(dx * dx + dy * dy), kShortestLine);
    const auto corners = [](double from, double to, double side) {
        return Edges{static_cast<float>(from + side), static_cast<float>(from - side),
                     static_cast<float>(to - side), static_cast<float>(to + side)};
    };
    fillRectangle(dib.canvas(), corners(x0, x1, scale * dy), corners(y0, y1, -scale * dx), {colour, opacity});
}

void drawHSpanAA(CDIB& dib, double x0, double x1, double y, double width, Rgb colour, double opacity)
{
    const Canvas canvas = dib.canvas();
    if (isDrawable(x0, x1, y, width))
        fillSpan(canvas.pixels, between(std::min(x0, x1), std::max(x0, x1), canvas.width), 1,
                 between(y - width / 2, y + width / 2, canvas.height), canvas.width, {colour, opacity});
}

void drawVSpanAA(CDIB& dib, double x, double y0, double y1, double width, Rgb colour, double opacity)
{
    const Canvas canvas = dib.canvas();
    if (isDrawable(x, y0, y1, width))
        fillSpan(canvas.pixels, between(y0, y1, canvas.height), canvas.width,
                 between(x - width / 2, x + width / 2, canvas.width), 1, {colour, opacity});
}

} // namespace tonalith
