/*
 * Finds Liberation Sans among the installed fonts and turns its characters into coverage maps with
 * FreeType. The font is looked up once, when the face is made. If that fails, the object still
 * works, but each glyph it renders is empty and has no advance.
 */
#include "platform/os/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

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

// Data folders are searched in their listed order, each with all font folders before the next. An
// empty variable counts as unset. With no match the path is empty, and opening the face fails.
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

class FreeTypeFace final : public FontFace {
public:
    explicit FreeTypeFace(int pixelsPerEm)
    {
        if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, findFontFile().c_str(), 0, &face_) != 0)
            std::fputs("Tonalith: the font Liberation Sans is not installed, so some texts stay blank\n",
                       stderr);
        else
            FT_Set_Pixel_Sizes(face_, 0, pixelsPerEm);
    }

    // Closing the library also frees the face.
    ~FreeTypeFace() override { FT_Done_FreeType(library_); }

    Glyph render(char32_t character) override
    {
        // Bitmaps embedded in the font are refused because they may pack several pixels into a
        // byte, while the copy below needs one coverage byte per pixel.
        if (!face_ || FT_Load_Char(face_, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0)
            return {};
        const FT_GlyphSlotRec& slot = *face_->glyph;
        const Size size{static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows)};
        constexpr int kUnitsPerPixel = 64;

        // FreeType measures `bitmap_top` upwards from the baseline, but y grows downwards here, so
        // 8 becomes -8. Advances come in 64ths of a pixel and are rounded: 416 is 6.5 pixels, and
        // (416 + 32) / 64 = 7.
        Glyph made{Rect::at({slot.bitmap_left, -slot.bitmap_top}, size),
                   static_cast<int>(slot.advance.x + kUnitsPerPixel / 2) / kUnitsPerPixel,
                   {}};
        for (int y = 0; y < size.height; ++y) {
            // Rows may be padded, so the step is `pitch`. Only `width` bytes are kept, as
            // `drawGlyph` expects rows without gaps.
            const std::uint8_t* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
            made.coverage.insert(made.coverage.end(), row, row + size.width);
        }
        return made;
    }

private:
    FT_Library library_ = nullptr;
    /// Owned by the library.
    FT_Face face_ = nullptr;
};

} // namespace

std::unique_ptr<FontFace> FontFace::open(int pixelsPerEm)
{
    return std::make_unique<FreeTypeFace>(pixelsPerEm);
}

} // namespace tonalith::os
