#include "platform/os/FontFace.h"

#include <windows.h>

namespace tonalith::os {

namespace {

/// Asks GDI for single glyphs, because it draws whole texts of this size without smoothing.
class GdiFace final : public FontFace {
public:
    /// A negative height is that of the em. The system takes its nearest font if this one is missing.
    explicit GdiFace(int pixelsPerEm)
        : font_(CreateFontW(-pixelsPerEm, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                            VARIABLE_PITCH | FF_SWISS, L"Arial"))
    {
        SelectObject(context_, font_);
    }

    ~GdiFace() override
    {
        DeleteDC(context_);
        DeleteObject(font_);
    }

    Glyph render(char32_t character) override
    {
        constexpr MAT2 kUnchanged{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
        constexpr int kFullCoverage = 64;
        constexpr int kRowAlignment = 4;

        GLYPHMETRICS metrics = {};
        const DWORD bytes =
            GetGlyphOutlineW(context_, character, GGO_GRAY8_BITMAP, &metrics, 0, nullptr, &kUnchanged);
        if (bytes == GDI_ERROR || bytes == 0)
            return {.advance = metrics.gmCellIncX};
        std::vector<std::uint8_t> levels(bytes);
        GetGlyphOutlineW(context_, character, GGO_GRAY8_BITMAP, &metrics, bytes, levels.data(), &kUnchanged);

        // The rows' padding is blank, so it simply counts as part of the glyph.
        const int width = (metrics.gmBlackBoxX + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
        for (std::uint8_t& level : levels)
            level = level * 255 / kFullCoverage;
        const Point corner{metrics.gmptGlyphOrigin.x, -metrics.gmptGlyphOrigin.y};
        return {Rect::at(corner, {width, static_cast<int>(bytes) / width}), metrics.gmCellIncX,
                std::move(levels)};
    }

private:
    HFONT font_;
    HDC context_ = CreateCompatibleDC(nullptr);
};

} // namespace

std::unique_ptr<FontFace> FontFace::open(int pixelsPerEm)
{
    return std::make_unique<GdiFace>(pixelsPerEm);
}

} // namespace tonalith::os
