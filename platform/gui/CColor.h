#pragma once

#include <cstdint>

namespace tonalith {

/// A colour with its opacity, not premultiplied.
struct CColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(CColor, CColor) = default;
};

inline constexpr CColor kBlackColour{0, 0, 0};
inline constexpr CColor kWhiteColour{255, 255, 255};

} // namespace tonalith
