/*
 * Measures and draws text into small surfaces and judges the result by the rectangle its ink
 * covers, then checks how broken UTF-8 is decoded.
 */
#include "platform/os/SystemFont.h"

#include "platform/os/Text.h"

#include <gtest/gtest.h>

namespace tonalith::os {
namespace {

// Grows a rectangle around each pixel that has any colour bit; opacity alone does not count as
// ink.
Rect inkOf(const Surface& surface)
{
    Rect ink;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.row(y)[x] & ~kOpaque)
                ink = enclosure(ink, {x, y, x + 1, y + 1});
        }
    }
    return ink;
}

TEST(SystemFont, TextStandsOnItsBaselineInItsColourAndIsAsWideAsMeasured)
{
    const SystemFont font;
    // A digit of Arial is 0.556 em wide, and a capital 0.716 em high.
    EXPECT_EQ(font.textWidth("0123456789"), 60);
    EXPECT_EQ(font.textWidth("\u00e4"), font.textWidth("a"));

    // H, E and L have flat feet and no descenders, so the lowest ink marks the baseline.
    Surface surface({100, 30});
    font.drawText(surface, "HELL H", {10, 5}, 0xff0000, surface.bounds());
    const Rect ink = inkOf(surface);
    EXPECT_EQ(ink.bottom, 5 + SystemFont::kAscent);
    EXPECT_NEAR(ink.height(), 8, 1);
    EXPECT_NEAR(ink.left, 10, 1);
    EXPECT_NEAR(ink.right, 10 + font.textWidth("HELL H"), 1);
    // Pure red leaves the lower 16 bits empty, at the smoothed edges too.
    for (Pixel pixel : surface.pixels())
        ASSERT_EQ(pixel & 0xffff, 0u);
}

TEST(SystemFont, TextStaysInsideTheClipAndTheSurface)
{
    const SystemFont font;
    Surface surface({20, 6});
    // The text starts above and left of the surface and is larger than the clip, so its ink must
    // fill the clip exactly.
    font.drawText(surface, "WWWWWW", {-5, -4}, 0xffffff, {3, 1, 15, 5});
    EXPECT_EQ(inkOf(surface), (Rect{3, 1, 15, 5}));
    font.drawText(surface, "WWWWWW", {-5, -4}, 0xffffff, {-100, -100, 100, 100});
    EXPECT_EQ(inkOf(surface), surface.bounds());

    // A negative width yields a surface without pixels, and drawing on it must do no harm.
    Surface refused({-1, 6});
    font.drawText(refused, "W", {}, 0xffffff, {0, 0, 100, 100});
    EXPECT_TRUE(refused.pixels().empty());
}

TEST(Text, DamagedUtf8LosesNothingButTheDamage)
{
    EXPECT_EQ(decodeUtf8("a\u00e4\u266b\U0001d11e"), U"a\u00e4\u266b\U0001d11e");
    // Each damaged run becomes one U+FFFD: a stray 0x80, the cut-off pair 0xe2 0x99, 0xff, and
    // 0xc3 at the end. The letters between them survive.
    EXPECT_EQ(decodeUtf8("\x80x\xe2\x99y\xffz\xc3"), U"\ufffdx\ufffdy\ufffdz\ufffd");
}

} // namespace
} // namespace tonalith::os
