/*
 * Measures and draws text in Liberation Sans through FreeType. Both textWidth and drawText decode
 * the UTF-8 and ask the one Face for a Glyph per character, which Face renders at the first
 * request and then keeps. Drawing walks a pen along the baseline and blends each glyph's coverage
 * into the surface. Without the font, glyphs are empty and have no advance, so texts measure zero
 * and draw nothing.
 */
#include "platform/os/SystemFont.h"

#include "platform/os/Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

namespace tonalith::os {

namespace fs = std::filesystem;

namespace {

/// Where the distributions put the font, below a data folder's "fonts".
constexpr const char* kFontFolders[] = {"truetype/liberation",
                                        "truetype/liberation2",
                                        "liberation",
                                        "liberation-sans",
                                        "liberation-fonts",
                                        "truetype",
                                        "TTF"};

// The first match wins, with the data folders in the order of the variable. An empty path means
// that no font was found, and opening it then fails in Face.
fs::path findFontFile()
{
    const char* variable = std::getenv("XDG_DATA_DIRS");
    std::istringstream dataFolders(variable && *variable ? variable : "/usr/local/share:/usr/share");
    for (std::string dataFolder; std::getline(dataFolders, dataFolder, ':');) {
        for (const char* fontFolder : kFontFolders) {
            fs::path file = fs::path(dataFolder) / "fonts" / fontFolder / "LiberationSans-Regular.ttf";
            if (std::error_code ignored; fs::exists(file, ignored))
                return file;
        }
    }
    return {};
}

struct Glyph {
    /// Relative to the pen on the baseline.
    Rect box;
    int advance = 0;
    std::vector<std::uint8_t> coverage;
};

// Mixes each colour channel by coverage, rounded to the nearest step: 255 over 0 at coverage 128
// gives (32640 + 127) / 255 = 128. The bits of kOpaque stay those of the pixel underneath.
Pixel blend(Pixel under, Pixel colour, unsigned coverage)
{
    Pixel mixed = under & kOpaque;
    for (int shift : {0, 8, 16}) {
        const unsigned sum = (colour >> shift & 0xff) * coverage + (under >> shift & 0xff) * (255 - coverage);
        mixed |= (sum + 127) / 255 << shift;
    }
    return mixed;
}

// Pixels are written unchecked, so `clip` must lie within the surface. Coverage is indexed from
// the whole box, not from its visible part, so a glyph cut off at the left still shows the right
// columns.
void drawGlyph(Surface& surface, const Glyph& glyph, Point pen, Pixel colour, const Rect& clip)
{
    const Rect box = Rect::at(pen + glyph.box.origin(), glyph.box.size());
    const Rect visible = intersection(box, clip);
    for (int y = visible.top; y < visible.bottom; ++y) {
        for (int x = visible.left; x < visible.right; ++x) {
            Pixel& pixel = surface.row(y)[x];
            pixel = blend(pixel, colour, glyph.coverage[(y - box.top) * box.width() + x - box.left]);
        }
    }
}

} // namespace

class SystemFont::Face {
public:
    Face()
    {
        if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, findFontFile().c_str(), 0, &face_) != 0)
            std::fputs("Tonalith: the font Liberation Sans is not installed, so some texts stay blank\n",
                       stderr);
        else
            FT_Set_Pixel_Sizes(face_, 0, kPixelsPerEm);
    }

    ~Face() { FT_Done_FreeType(library_); }

    const Glyph& glyph(char32_t character)
    {
        // A map's entries stay where they are, so the reference outlasts later insertions. A
        // character that cannot be rendered is kept as an empty glyph and not tried again.
        const auto [entry, isNew] = glyphs_.try_emplace(character);
        if (isNew)
            entry->second = render(character);
        return entry->second;
    }

private:
    Glyph render(char32_t character)
    {
        if (!face_ || FT_Load_Char(face_, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0)
            return {};
        const FT_GlyphSlotRec& slot = *face_->glyph;
        const Size size{static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows)};
        constexpr int kUnitsPerPixel = 64;

        // FreeType counts bitmap_top upwards from the baseline, while y grows downwards here.
        // Advances come in 64ths of a pixel and are rounded: 600 becomes 632 / 64 = 9.
        Glyph made{Rect::at({slot.bitmap_left, -slot.bitmap_top}, size),
                   static_cast<int>(slot.advance.x + kUnitsPerPixel / 2) / kUnitsPerPixel,
                   {}};
        for (int y = 0; y < size.height; ++y) {
            // Rows in the bitmap lie `pitch` bytes apart, which may exceed the width. Copying just
            // the width packs them as drawGlyph indexes them.
            const std::uint8_t* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
            made.coverage.insert(made.coverage.end(), row, row + size.width);
        }
        return made;
    }

    FT_Library library_ = nullptr;
    /// Owned by the library.
    FT_Face face_ = nullptr;
    std::map<char32_t, Glyph> glyphs_;
};

SystemFont::SystemFont() : face_(std::make_unique<Face>()) {}
SystemFont::~SystemFont() = default;

int SystemFont::textWidth(std::string_view text) const
{
    // Adds the same rounded advances by which drawText moves its pen, so measured and drawn widths
    // agree.
    int width = 0;
    for (char32_t character : decodeUtf8(text))
        width += face_->glyph(character).advance;
    return width;
}

void SystemFont::drawText(Surface& surface, std::string_view text, Point topLeft, Pixel colour,
                          const Rect& clip) const
{
    // This is what keeps drawGlyph inside the surface, whatever clip the caller gives.
    const Rect visible = intersection(clip, surface.bounds());
    Point pen = topLeft + Point{0, kAscent};
    for (char32_t character : decodeUtf8(text)) {
        const Glyph& glyph = face_->glyph(character);
        drawGlyph(surface, glyph, pen, colour, visible);
        pen.x += glyph.advance;
    }
}

} // namespace tonalith::os
