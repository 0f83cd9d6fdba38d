/*
 * Checks bitmaps, lines and text by reading the pixels that a drawing context leaves on a small
 * surface. PNG files are built in memory, so no image files are needed. Geometry cases turn the
 * surface into rows of digits, which makes a shifted, missing or doubly blended pixel visible in
 * the text.
 */
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "tests/platform/gui/KitTest.h"

#include <png.h>

#include <climits>

namespace tonalith::test {
namespace {

std::string encodePng(const std::vector<std::uint8_t>& row, png_uint_32 format)
{
    // The size goes in as the buffer's capacity and comes back as the bytes written, hence the cut
    // at the end.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = format;
    image.width = static_cast<png_uint_32>(row.size() / PNG_IMAGE_PIXEL_CHANNELS(format));
    image.height = 1;
    std::string file(1024, '\0');
    png_alloc_size_t size = file.size();
    png_image_write_to_memory(&image, file.data(), &size, 0, row.data(), 0, nullptr);
    return file.substr(0, size);
}

class Drawing : public testing::Test {
protected:
    /// Each row as a text: a pixel's blue byte as a digit, '#' above 9.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> texts(surface.height());
        for (int y = 0; y < surface.height(); ++y) {
            for (const Pixel pixel : surface.row(y))
                texts[y] += ".123456789#"[std::min<Pixel>(pixel & 0xff, 10)];
        }
        return texts;
    }

    // The context is constructed from the surface and the font, so both must be declared before
    // it.
    os::Surface surface{{6, 4}};
    CFontDesc font;
    CDrawContext context{surface, font};
};

TEST_F(Drawing, ImagesArePremultipliedAndBlendedByTheirAlpha)
{
    CBitmap bitmap;
    ASSERT_TRUE(
        bitmap.loadFromPng(encodePng({255, 255, 1, 255, 200, 100, 50, 128, 9, 9, 9, 0}, PNG_FORMAT_RGBA)));
    // A channel becomes colour * alpha >> 8: 200 * 128 >> 8 is 100 (0x64), and even an opaque 255
    // comes out as 254.
    EXPECT_THAT(std::vector(bitmap.getPixels().begin(), bitmap.getPixels().end()),
                ElementsAre(0xfffefe00, 0x80643219, 0));

    context.setFillColor({100, 100, 100});
    context.fillRect({0, 0, 6, 4});
    bitmap.draw(context, {0, 0, 3, 1});
    EXPECT_EQ(surface.row(0)[0] & kColourBits, 0xfefe00U);
    // Red is 100 from the image plus 100 * (255 - 128) >> 8 = 49 from behind, together 149 or
    // 0x95.
    EXPECT_EQ(surface.row(0)[1] & kColourBits, 0x95634aU);
    EXPECT_EQ(surface.row(0)[2] & kColourBits, 0x646464U);

    ASSERT_TRUE(bitmap.loadFromPng(encodePng({16, 32, 64}, PNG_FORMAT_RGB)));
    EXPECT_EQ(bitmap.getPixels()[0], 0xff0f1f3fU);
    EXPECT_TRUE(bitmap.getNoAlpha());
}

TEST_F(Drawing, MissingBrokenAndAbsurdImagesAreEmpty)
{
    const std::string file = encodePng({16, 32, 64}, PNG_FORMAT_RGB);
    // The cuts give no data, a header broken off in the middle, and a file whose image data lacks
    // its end. The bitmap starts as 2 by 2 to show that a failed load also drops the old picture.
    for (const std::size_t length : {std::size_t{0}, std::size_t{20}, file.size() - 20}) {
        CBitmap bitmap(2, 2);
        EXPECT_FALSE(bitmap.loadFromPng(file.substr(0, length))) << length;
        EXPECT_EQ(bitmap.getBounds(), CRect{}) << length;
    }
    EXPECT_FALSE(CBitmap().loadFromResource(12345));
    EXPECT_TRUE(CBitmap(INT_MAX, INT_MAX).isEmpty());
    EXPECT_TRUE(CBitmap(-3, -3).isEmpty());
}

TEST_F(Drawing, ABitmapIsCutToItsRectangleItsOwnEdgesAndTheClip)
{
    const SharedBitmap columns = numberedStrip(1, 2, 4, true);
    columns->draw(context, {-1, 0, 2, 1});
    columns->draw(context, {1, 1, 9, 2}, {2, 0});
    {
        // The origin puts the first column at x = 2 + 1 = 3, and the clip, given in surface
        // coordinates, ends the row before x = 5.
        const CDrawContext::Scope scope(context, {0, 0, 5, 9}, {2, 2});
        columns->draw(context, {0, 0, 9, 9}, {-1, -1});
    }
    columns->draw(context, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, INT_MIN});
    EXPECT_THAT(rows(), ElementsAre("23....", ".34...", "......", "...12."));
}

TEST_F(Drawing, LinesIncludeBothEndsAndOutlinesBlendEachPixelOnce)
{
    // Blue 8 at alpha 128 gives 4 over black. A corner blended twice would come out brighter than
    // the 4 expected in the rows.
    context.setFrameColor({0, 0, 8, 128});
    context.frameRect({2, 0, 6, 3});
    context.setFrameColor({0, 0, 1});
    context.drawLine({4, 3}, {2, 3});
    context.setFrameColor({0, 0, 2});
    context.drawLine({1, 3}, {0, 0});
    // This line passes far below the surface and spans more than an int can hold, so it must
    // neither paint nor overflow.
    context.drawLine({INT_MIN, INT_MAX}, {INT_MAX, INT_MAX - 1});
    EXPECT_THAT(rows(), ElementsAre("2.4444", "2.4..4", ".24444", ".2111."));
}

TEST_F(Drawing, TextStandsOnItsBaselineAndIsAsWideAsMeasured)
{
    os::Surface page({60, 30});
    CDrawContext pageContext(page, font);
    const CDrawContext::Scope scope(pageContext, {0, 0, 60, 30}, {5, 5});
    pageContext.drawString("HEH", CPoint{5, 15});

    // If no ink is found, this stays inverted and the checks below fail.
    CRect ink{60, 30, 0, 0};
    for (int i = 0; i < 60 * 30; ++i) {
        // The threshold ignores the faint edges of smoothed letters.
        if ((page.pixels()[i] & 0xff) > 64)
            ink = ink.united(CRect::fromSize({i % 60, i / 60}, 1, 1));
    }
    EXPECT_EQ(ink.bottom, 20);
    EXPECT_NEAR(ink.left, 10, 1);
    EXPECT_NEAR(ink.right, 10 + pageContext.getStringWidth("HEH"), 2);
}

} // namespace
} // namespace tonalith::test
