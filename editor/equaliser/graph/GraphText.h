#pragma once

#include "editor/framework/BitmapFont.h"

#include <string_view>

namespace tonalith {

/// Draws a text with a dark rim, which keeps it legible over the spectrum and where a curve runs through it.
void drawGraphText(CDIB& canvas, const BitmapFont& font, std::string_view text, CPoint corner,
                   PackedColour colour = kPackedWhite);

} // namespace tonalith
