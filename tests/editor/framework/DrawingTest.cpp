/*
 * Checks the drawing functions, the colour conversion and the bitmap font pixel by pixel on small
 * images in memory. Expected results come from separate reckoning: counted sample points, the area
 * of a line, the blend worked out in integers, or rows sketched as text. Helpers make images that
 * are plain or numbered by place, so that a wrong pixel also shows where it was copied from.
 */
#include "editor/framework/Drawing.h"

#include "editor/framework/BitmapFont.h"
#include "platform/gui/CViewContainer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace tonalith {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr Rgb kWhite{255, 255, 255};

std::shared_ptr<CDIB> filled(int width, int height, Pixel pixel = 0)
{
    auto dib = std::make_shared<CDIB>(CRect{0, 0, width, height});
    std::fill(dib->getPixels().begin(), dib->getPixels().end(), pixel);
    return dib;
}

/// Each pixel holds its own place, as 0x1YYXX.
std::shared_ptr<CDIB> numbered(int width, int height)
{
    // Row 12, column 7 holds 0x10C07. The leading 1 sets even the first pixel apart from an
    // untouched 0. The width may be 256 at most, or the column would spill into the byte of the
    // row.
    auto dib = filled(width, height);
    for (int i = 0; i < width * height; ++i)
        dib->getPixels()[i] = 0x10000 | (i / width) << 8 | i % width;
    return dib;
}

std::vector<Pixel> pixelsOf(const CDIB& dib)
{
    return {dib.getPixels().begin(), dib.getPixels().end()};
}

/// A line for each row, with '#' for any pixel that is not black.
std::string sketch(const CDIB& dib)
{
    std::string text;
    for (int y = 0; y < dib.getHeight(); ++y) {
        for (int x = 0; x < dib.getWidth(); ++x)
            text += dib.getRow(y)[x] != 0 ? '#' : '.';
        text += '|';
    }
    return text;
}

// A straight line with square ends, used as the model that drawLineAA is compared with. Its length
// must not be 0, since sampledCoverage divides by it.
struct Segment {
    double x0, y0, x1, y1, width;

    double length() const { return std::hypot(x1 - x0, y1 - y0); }

    /// The part of a pixel that the line covers, by counting points.
    double sampledCoverage(int x, int y) const
    {
        constexpr int kSide = 40;
        const double size = length();
        int inside = 0;
        for (int i = 0; i < kSide * kSide; ++i) {
            // Tests the centres of a 40 by 40 grid in the pixel. Each point is turned into a
            // distance along the line and one across it, and counts if it is within the length and
            // half the width.
            const double px = x + (i % kSide + 0.5) / kSide - x0;
            const double py = y + (i / kSide + 0.5) / kSide - y0;
            const double along = (px * (x1 - x0) + py * (y1 - y0)) / size;
            const double across = (px * (y1 - y0) - py * (x1 - x0)) / size;
            inside += along >= 0 && along <= size && std::abs(across) <= width / 2 ? 1 : 0;
        }
        return static_cast<double>(inside) / (kSide * kSide);
    }
};

TEST(Drawing, SmoothLinesCoverEachPixelByItsOverlap)
{
    const Segment segments[] = {
        {1.3, 2.2, 9.6, 7.1, 2},    {9.5, 1, 2, 8.25, 0.5},    {4.5, 4.2, 5.5, 4.3, 1},
        {-7, -3, 20, 14, 3},        {5, -900, 6, 1200, 1},     {-5000, 3, 5000, 6, 1.5},
        {3.3, 1, 3.300001, 9, 1},   {1, 3.3, 9, 3.300001, 1},  {10.7, 5, -2, 5, 1},
        {11.75, 12, 11.75, 0.4, 2}, {2.2, 2.5, 2.7, 2.5, 0.5}, {6, 1e-30, 8, 2e-30, 3},
    };
    for (const Segment& s : segments) {
        const auto dib = filled(12, 10);
        // White at full opacity on black makes a channel 255 times the coverage, so it can be
        // compared with the model directly.
        drawLineAA(*dib, s.x0, s.y0, s.x1, s.y1, s.width, kWhite, 1);
        for (int i = 0; i < 120; ++i)
            ASSERT_NEAR(colourOf(dib->getPixels()[i]).green / 255.0, s.sampledCoverage(i % 12, i / 12), 0.02)
                << "line from " << s.x0 << ", " << s.y0 << " at " << i % 12 << ", " << i / 12;
    }
}

TEST(Drawing, SmoothLinesAddUpToTheirArea)
{
    std::mt19937 random(1);
    // Ends lie from 5 to 54.99 and widths from 0.5 to 5.499. Half the greatest width is under 3,
    // so no line is clipped by the 60 by 60 image and the whole area gets counted.
    const auto place = [&] { return 5 + random() % 5000 / 100.0; };
    for (int i = 0; i < 200; ++i) {
        const Segment s{place(), place(), place(), place(), place() / 10};
        const auto dib = filled(60, 60);
        drawLineAA(*dib, s.x0, s.y0, s.x1, s.y1, s.width, kWhite, 1);

        // The blend rounds down, by less than a step for each pixel along the outline.
        const auto addBlue = [](int sum, Pixel pixel) { return sum + colourOf(pixel).blue; };
        const int sum = std::accumulate(dib->getPixels().begin(), dib->getPixels().end(), 0, addBlue);
        const double shortfall = 255 * s.length() * s.width - sum;
        ASSERT_GE(shortfall, -0.5) << i;
        // The outline is 2 * (length + width) long, so this allows a loss of 1.5 for each unit of
        // it, plus 4.
        ASSERT_LE(shortfall, 3 * (s.length() + s.width) + 4) << i;
    }
}

TEST(Drawing, TheBlendRoundsDownAndKeepsAlpha)
{
    const Rgb colour{255, 3, 100};
    for (const double opacity : {0.0, 0.15, 0.25, 0.999, 1.0}) {
        const auto dib = numbered(256, 3);
        for (Pixel& pixel : dib->getPixels())
            pixel = 0x5A000000 | (pixel & 0xFF) * 0x010101;
        // The span is 1.5 high around y 1.25, so it runs from 0.5 to 2: half of row 0, all of row
        // 1 and none of row 2. Its ends are given from right to left.
        drawHSpanAA(*dib, 256, 0, 1.25, 1.5, colour, opacity);

        for (int old = 0; old < 256; ++old) {
            for (const auto& [row, coverage] : {std::pair{0, 0.5f}, {1, 1.0f}, {2, 0.0f}}) {
                const int alpha = static_cast<int>(coverage * static_cast<float>(opacity) * 65536);
                // The shift rounds towards minus infinity, so a darkening step is rounded up in
                // size. With old 100, ink 3 and alpha 8192 (half coverage at opacity 0.25), -97 *
                // 8192 / 65536 is -12.125, which becomes -13 and gives 87.
                const auto mix = [&](int ink) -> Pixel { return old + (((ink - old) * alpha) >> 16); };
                ASSERT_EQ(dib->getRow(row)[old], 0x5A000000 | mix(255) << 16 | mix(3) << 8 | mix(100))
                    << opacity;
            }
        }
    }
}

TEST(Drawing, PlainLinesIncludeBothEndsAndAreClipped)
{
    const struct {
        int x0, y0, x1, y1;
        std::string expected;
    } cases[] = {
        {0, 0, 3, 1, "##..|..##|....|"},          {3, 1, 0, 0, "##..|..##|....|"},
        {2, 2, 2, 2, "....|....|..#.|"},          {0, 0, 2, 1, "##..|..#.|....|"},
        {1, 2, 2, -1, "..#.|.#..|.#..|"},         {-9, -9, 9, 9, "#...|.#..|..#.|"},
        {-99999, 2, 99999, 2, "....|....|####|"}, {4, 0, 4, 2, "....|....|....|"},
    };
    for (const auto& c : cases) {
        const auto dib = filled(4, 3);
        // The packed colour has red in its low byte while a pixel has it in the third, so 0x0000FF
        // is drawn as 0xFF0000.
        drawLine(*dib, c.x0, c.y0, c.x1, c.y1, 0x0000FF);
        EXPECT_EQ(sketch(*dib), c.expected) << c.x0 << ", " << c.y0;
        EXPECT_THAT(pixelsOf(*dib), Each(testing::AnyOf(0, 0xFF0000)));
    }
}

TEST(Drawing, SplatsMixOrAddByChannel)
{
    const auto dib = filled(3, 2, 0xFF6464C8);
    // At x 0.25 the ink is shared, 0.75 to column 0 and 0.25 to column 1. The last argument picks
    // the rule for each channel: at 255 red mixes, 100 + 0.75 * (200 - 100) = 175; at 0 the others
    // add, so green is 100 + 150 = 250 and blue stops at 255.
    splatPixel(*dib, 0.25f, 7, {200, 200, 200}, {255, 0, 0});
    // A splat needs its right neighbour as well, so one on the last column draws nothing, and
    // neither does one left of the image.
    splatPixel(*dib, 2, 0, kWhite, kWhite);
    splatPixel(*dib, -0.5f, 0, kWhite, kWhite);
    EXPECT_THAT(pixelsOf(*dib),
                ElementsAre(0xFFAFFAFF, 0xFF7D96FA, 0xFF6464C8, 0xFF6464C8, 0xFF6464C8, 0xFF6464C8));

    const auto line = filled(6, 2);
    drawSplatLine(*line, 0, 0, 3, 0);
    EXPECT_EQ(sketch(*line), "####..|......|");
}

TEST(Drawing, AbsurdCoordinatesAndSharedImagesDrawNothing)
{
    const auto dib = filled(8, 8);
    const BitmapFont font(filled(70, 9, 0xFFFFFF));
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    for (const float bad : {kInfinity, -kInfinity, std::numeric_limits<float>::quiet_NaN(), 3e38f, -1e9f}) {
        drawLineAA(*dib, 1, 1, 5, bad, 1, kWhite, 1);
        drawLineAA(*dib, 1, 1, 5, 5, bad, kWhite, 1);
        drawHSpanAA(*dib, bad, 4, 4, 1, kWhite, 1);
        drawVSpanAA(*dib, 4, 0, bad, 1, kWhite, 1);
        drawSplatLine(*dib, 1, 1, bad, 1);
        splatPixel(*dib, 1, bad, kWhite, kWhite);
    }
    drawLineAA(*dib, 1, 1, 5, 5, 1, kWhite, std::numeric_limits<double>::quiet_NaN());
    for (const int bad : {INT_MIN, INT_MAX}) {
        // A line that goes this far is dropped whole, though it starts inside the image; ends at
        // 99999 in the test of plain lines are merely clipped.
        drawLine(*dib, 1, 1, bad, bad, kPackedWhite);
        font.drawText(*dib, kPackedWhite, "0 0", bad, 0);
        font.drawText(*dib, kPackedWhite, "0 0", 0, bad);
        copyPixels({0, 0, 8, 8}, {bad, bad}, *dib, *numbered(8, 8));
    }
    EXPECT_THAT(pixelsOf(*dib), Each(0));

    // Image 101 has pixels that must stay unchanged, and 9999 has none, so drawing has to cope
    // with an empty image too.
    for (const int id : {101, 9999}) {
        CDIB image(id);
        const std::vector<Pixel> before = pixelsOf(image);
        EXPECT_EQ(before.empty(), id == 9999);
        drawLineAA(image, -1, -1, 9, 9, 4, kWhite, 1);
        drawVSpanAA(image, 0, -1, 9, 4, kWhite, 1);
        drawSplatLine(image, 0, 0, 9, 9);
        font.drawText(image, kPackedWhite, "00", 0, 0);
        EXPECT_EQ(pixelsOf(image), before);
    }
}

TEST(Drawing, CopiesAreClippedToBothBitmaps)
{
    const auto to = filled(3, 2);
    // The corner of the target rectangle matches 1, 2 in the source. Pixel 0, 0 is one further in
    // each way and so gets column 2 of row 3, 0x10302. Column 4 and row 4 are past the source and
    // leave the target alone.
    copyPixels({-1, -1, 9, 9}, {1, 2}, *to, *numbered(4, 4));
    EXPECT_THAT(pixelsOf(*to), ElementsAre(0x10302, 0x10303, 0, 0, 0, 0));
    copyPixels({1, 0, 3, 2}, {-1, -1}, *to, *numbered(4, 4));
    EXPECT_THAT(pixelsOf(*to), ElementsAre(0x10302, 0x10303, 0, 0, 0, 0x10000));
}

TEST(Drawing, AViewGrabsTheNearestBackgroundFromItsOwnPlace)
{
    const auto background = numbered(40, 40);
    CViewContainer root({100, 100, 140, 140}, background);
    // This plain bitmap is passed over in favour of the root's. The view's place there is 3 + 4, 5
    // + 7, or column 7 of row 12; the root's own offset of 100 does not count.
    CViewContainer middle({3, 5, 30, 30}, std::make_shared<CBitmap>(30, 30));
    CView view({4, 7, 6, 8});
    EXPECT_EQ(grabParentBackground(view, nullptr), nullptr);

    middle.attached(root);
    view.attached(middle);
    CDIB copy(view.getViewSize());
    EXPECT_EQ(grabParentBackground(view, &copy), background.get());
    EXPECT_THAT(pixelsOf(copy), ElementsAre(0x10C07, 0x10C08));
}

TEST(Colour, HuesGoRoundTheSixSectors)
{
    // A hue 15 degrees into a sector is a quarter of the way: 0.25 * 255 = 63.75 is cut to 63, and
    // 191.25 to 191.
    const Rgb expected[] = {{255, 63, 0},  {191, 255, 0}, {0, 255, 63},
                            {0, 191, 255}, {63, 0, 255},  {255, 0, 191}};
    for (int sector = 0; sector < 6; ++sector)
        EXPECT_EQ(hsvToRgb(60.0f * sector + 15, 1, 1).toRgb(), expected[sector]) << sector;
    EXPECT_EQ(hsvToRgb(30, 0.5f, 0.5f).toRgb(), (Rgb{127, 95, 63}));
    EXPECT_EQ(hsvToRgb(200, 0, 0.5f).toRgb(), (Rgb{127, 127, 127}));
}

/// Three cells: "0" has ink in its columns 0 and 2 of the top row, "1" is blank, "2" is a full row.
BitmapFont smallFont(int cellWidth = 7, int height = 9)
{
    const auto strip = filled(3 * cellWidth + 2, height);
    strip->getRow(0)[0] = 0xFFFFFF;
    strip->getRow(0)[2] = 0x00FF33;
    strip->getRow(0)[4] = 0xFFFF00; // Without blue it does not count.
    std::fill_n(strip->getRow(height - 1) + 2 * cellWidth, cellWidth, 0xFFFFFF);
    return BitmapFont(strip);
}

TEST(BitmapFont, MeasuresGlyphsByTheirInk)
{
    // A glyph is as wide as its last inked column plus a gap of 1: 3 + 1 for "0" and 7 + 1 for
    // "2". Characters without a cell add nothing, so the last text is two zeros, 4 + 4. It is
    // split because \xE9 would otherwise take in the 0 as another hex digit.
    const std::pair<const char*, int> cases[] = {{"0", 4},
                                                 {"1", 2},
                                                 {"2", 8},
                                                 {" ", 4},
                                                 {"03?\t\xE9"
                                                  "0",
                                                  8}};
    for (const auto& [text, width] : cases)
        EXPECT_EQ(smallFont().textWidth(text), width) << text;
    // In this larger font the full glyph of 9 gets a gap of 2, and a space is 5 wide.
    EXPECT_EQ(smallFont(9, 11).textWidth("2 "), 11 + 5);
    EXPECT_EQ(BitmapFont(nullptr).textWidth("0 0"), 4);
    EXPECT_EQ(smallFont(7, 2).textWidth("2"), 8);
}

TEST(BitmapFont, InksEachChannelAndClipsOnEverySide)
{
    const auto inked = filled(3, 1, 0x77646464);
    // The strip acts as a mask for each channel. Its third pixel has no red, full green and 0x33
    // of blue, a fifth, so blue goes from 100 to 80, or 0x50.
    smallFont().drawText(*inked, 0x00C8FF, "0", 0, 0);
    EXPECT_THAT(pixelsOf(*inked), ElementsAre(0x77FFC800, 0x77646464, 0x7764C850));

    const struct {
        const char* text;
        int x, y;
        std::string expected;
    } cases[] = {
        {"0 0", 0, 1, "..........|#.#.....#.|"}, {"00", -2, 0, "#.#.#.....|..........|"},
        {"20", -8, 0, "#.#.......|..........|"}, {"22", 1, -8, ".#######.#|..........|"},
        {"2", 0, 1, "..........|..........|"},
    };
    // With "22" at y -8 only the bottom row of the glyphs reaches the image, and "2" at y 1 has
    // its ink in row 9, below it.
    for (const auto& c : cases) {
        const auto dib = filled(10, 2);
        smallFont().drawText(*dib, kPackedWhite, c.text, c.x, c.y);
        EXPECT_EQ(sketch(*dib), c.expected) << c.text;
    }
}

} // namespace
} // namespace tonalith
