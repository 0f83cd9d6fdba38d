#pragma once

#include "platform/os/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

// What SystemFont.cpp needs from each back end.

namespace tonalith::os {

struct Glyph {
    /// Relative to the pen on the baseline.
    Rect box = {};
    int advance = 0;
    /// 0 to 255 for each pixel of the box, top row first.
    std::vector<std::uint8_t> coverage = {};
};

class FontFace {
public:
    static std::unique_ptr<FontFace> open(int pixelsPerEm);
    virtual ~FontFace() = default;

    /// Empty if the character cannot be drawn.
    virtual Glyph render(char32_t character) = 0;
};

} // namespace tonalith::os
