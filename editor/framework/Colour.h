#pragma once

#include "platform/gui/CBitmap.h"

#include <cstdint>

namespace tonalith {

/// A colour as one value, 0x00BBGGRR: red is the low byte.
using PackedColour = std::uint32_t;

inline constexpr PackedColour kPackedWhite = 0xFFFFFF;

/// A colour's components, each 0..255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

constexpr PackedColour pack(Rgb colour)
{
    return static_cast<PackedColour>(colour.red | colour.green << 8 | colour.blue << 16);
}

constexpr Rgb unpack(PackedColour colour)
{
    return {static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
            static_cast<int>(colour >> 16 & 0xFF)};
}

inline constexpr Pixel kAlphaBits = 0xFF000000;

constexpr Rgb colourOf(Pixel pixel)
{
    const Rgb reversed = unpack(pixel);
    return {reversed.blue, reversed.green, reversed.red};
}

/// Keeps the pixel's alpha.
constexpr void setColour(Pixel& pixel, Rgb colour)
{
    pixel = (pixel & kAlphaBits) | pack({colour.blue, colour.green, colour.red});
}

/// A colour's components, each 0..1.
struct UnitRgb {
    float red;
    float green;
    float blue;

    /// Each component times 255, truncated.
    Rgb toRgb() const;
};

/// `hue` is in degrees, 0 up to 360; `saturation` and `value` are 0..1.
UnitRgb hsvToRgb(float hue, float saturation, float value);

} // namespace tonalith
