#pragma once

#include "editor/framework/CDIB.h"
#include "editor/framework/Colour.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tonalith {

/// Proportional text from a strip of equal cells that hold the digits, the capitals, the small letters and
/// `.%-,+#:/`, for as far as the strip reaches. Any other character but the space is left out.
/// [window thread]
class BitmapFont {
public:
    /// A strip 11 pixels high has cells of 9 x 11, and any other of 7 x 9. It may be null.
    explicit BitmapFont(SharedBitmap strip);

    /// A space is this wide, before the spacing that follows every character. It starts as 3.
    void setSpaceWidth(int width) { spaceWidth_ = width; }

    /// How far `drawText` advances.
    int textWidth(std::string_view text) const;

    /// (x, y) is the corner of the first cell, and `opacity` is 0..1. The text is clipped to `target`.
    void drawText(CDIB& target, PackedColour colour, std::string_view text, int x, int y,
                  float opacity = 1) const;

private:
    struct Cell {
        int width;
        int height;
        int spacing;
    };

    struct Glyph {
        std::int16_t left = 0;  ///< In the strip.
        std::int16_t width = 0; ///< 0 for a character that has no glyph.
    };

    int measure(int left) const;
    int advance(char character) const;
    const Glyph& glyphOf(char character) const { return glyphs_[static_cast<unsigned char>(character)]; }
    void drawGlyph(const Canvas& canvas, Rgb colour, Glyph glyph, CPoint at, float opacity) const;

    SharedBitmap strip_;
    Cell cell_{7, 9, 1};
    int rows_ = 0; ///< Those of a cell that the strip really has.
    int spaceWidth_ = 3;
    std::array<Glyph, 256> glyphs_;
};

} // namespace tonalith
