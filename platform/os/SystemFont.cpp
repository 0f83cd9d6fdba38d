/*
 * Measures and draws text by decoding UTF-8 and taking each character's glyph from a cache that
 * fills on first use. Measuring and drawing add up the same advances, so a measured width matches
 * where the drawing pen ends. The const methods still change that cache, without a lock.
 */
#include "platform/os/SystemFont.h"

#include "platform/os/FontFace.h"
#include "platform/os/Text.h"

#include <map>

namespace tonalith::os {

namespace {

constexpr int kPixelsPerEm = 11;

Pixel blend(Pixel under, Pixel colour, unsigned coverage)
{
    Pixel mixed = under & kOpaque;
    for (int shift : {0, 8, 16}) {
        // Adding 127 rounds to the nearest value: 255 over 0 at coverage 128 gives 32640, then
        // 32767 / 255 = 128. A channel cannot exceed 255, so it never spills into its neighbour.
        const unsigned sum = (colour >> shift & 0xff) * coverage + (under >> shift & 0xff) * (255 - coverage);
        mixed |= (sum + 127) / 255 << shift;
    }
    return mixed;
}

// `clip` must lie within the surface, as the pixel access has no check of its own. Coverage is
// indexed from the unclipped box, so a cut glyph keeps its shape.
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

class SystemFont::Glyphs {
public:
    const Glyph& of(char32_t character)
    {
        const auto [entry, isNew] = rendered_.try_emplace(character);
        if (isNew)
            entry->second = face_->render(character);
        return entry->second;
    }

private:
    std::unique_ptr<FontFace> face_ = FontFace::open(kPixelsPerEm);
    std::map<char32_t, Glyph> rendered_;
};

SystemFont::SystemFont() : glyphs_(std::make_unique<Glyphs>()) {}
SystemFont::~SystemFont() = default;

int SystemFont::textWidth(std::string_view text) const
{
    int width = 0;
    for (char32_t character : decodeUtf8(text))
        width += glyphs_->of(character).advance;
    return width;
}

void SystemFont::drawText(Surface& surface, std::string_view text, Point topLeft, Pixel colour,
                          const Rect& clip) const
{
    const Rect visible = intersection(clip, surface.bounds());
    Point pen = topLeft + Point{0, kAscent};
    for (char32_t character : decodeUtf8(text)) {
        const Glyph& glyph = glyphs_->of(character);
        drawGlyph(surface, glyph, pen, colour, visible);
        pen.x += glyph.advance;
    }
}

} // namespace tonalith::os
