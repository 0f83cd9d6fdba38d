#include "editor/framework/BitmapFont.h"

#include "editor/framework/Drawing.h"

#include <algorithm>
#include <utility>

namespace tonalith {
namespace {

constexpr std::string_view kCharacterSet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.%-,+#:/";

/// Each channel of a glyph's pixel is that channel's coverage.
void inkPixel(Pixel& pixel, Rgb colour, Rgb coverage, float opacity)
{
    const auto mix = [opacity](int old, int ink, int covered) {
        return static_cast<int>(old + (ink - old) * (covered * opacity / 255));
    };
    const Rgb old = colourOf(pixel);
    setColour(pixel, {mix(old.red, colour.red, coverage.red), mix(old.green, colour.green, coverage.green),
                      mix(old.blue, colour.blue, coverage.blue)});
}

} // namespace

BitmapFont::BitmapFont(SharedBitmap strip) : strip_(std::move(strip))
{
    if (!strip_)
        return;
    constexpr Cell kLargeCell{9, 11, 2};
    if (strip_->getHeight() == kLargeCell.height)
        cell_ = kLargeCell;
    rows_ = std::min(cell_.height, strip_->getHeight());

    int left = 0;
    for (const unsigned char character : kCharacterSet.substr(0, strip_->getWidth() / cell_.width)) {
        glyphs_[character] = {static_cast<std::int16_t>(left), static_cast<std::int16_t>(measure(left))};
        left += cell_.width;
    }
}

int BitmapFont::textWidth(std::string_view text) const
{
    int width = 0;
    for (const char character : text)
        width += advance(character);
    return width;
}

void BitmapFont::drawText(CDIB& target, PackedColour colour, std::string_view text, int x, int y,
                          float opacity) const
{
    if (!isDrawable(x, y, opacity))
        return;
    const Canvas canvas = target.canvas();
    for (const char character : text) {
        if (x >= canvas.width)
            break;
        drawGlyph(canvas, unpack(colour), glyphOf(character), {x, y}, std::clamp(opacity, 0.0f, 1.0f));
        x += advance(character);
    }
}

int BitmapFont::measure(int left) const
{
    int width = 1;
    for (int row = 0; row < rows_; ++row) {
        for (int column = width; column < cell_.width; ++column) {
            if (colourOf(strip_->getRow(row)[left + column]).blue != 0)
                width = column + 1;
        }
    }
    return width;
}

int BitmapFont::advance(char character) const
{
    if (character == ' ')
        return spaceWidth_ + cell_.spacing;
    const int width = glyphOf(character).width;
    return width > 0 ? width + cell_.spacing : 0;
}

void BitmapFont::drawGlyph(const Canvas& canvas, Rgb colour, Glyph glyph, CPoint at, float opacity) const
{
    const CRect area = CRect::fromSize(at, glyph.width, rows_).intersection(canvas.bounds());
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* const source = strip_->getRow(y - at.y) + glyph.left;
        for (int x = area.left; x < area.right; ++x)
            inkPixel(canvas.row(y)[x], colour, colourOf(source[x - at.x]), opacity);
    }
}

} // namespace tonalith
