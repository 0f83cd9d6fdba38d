/*
 * Stamps the text in a translucent dark colour one pixel off in each of eight directions, then
 * once in its own colour.
 */
#include "editor/equaliser/graph/GraphText.h"

namespace tonalith {

void drawGraphText(CDIB& canvas, const BitmapFont& font, std::string_view text, CPoint corner,
                   PackedColour colour)
{
    constexpr PackedColour kRimColour = pack({8, 11, 15});
    constexpr float kRimOpacity = 0.6f;
    constexpr CPoint kRim[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

    for (const CPoint step : kRim)
        font.drawText(canvas, kRimColour, text, corner.x + step.x, corner.y + step.y, kRimOpacity);
    // Last, so that the rim's copies don't darken the letters.
    font.drawText(canvas, colour, text, corner.x, corner.y);
}

} // namespace tonalith
