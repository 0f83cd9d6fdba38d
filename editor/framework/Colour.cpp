#include "editor/framework/Colour.h"

#include <cmath>

namespace tonalith {

Rgb UnitRgb::toRgb() const
{
    return {static_cast<int>(red * 255), static_cast<int>(green * 255), static_cast<int>(blue * 255)};
}

UnitRgb hsvToRgb(float hue, float saturation, float value)
{
    constexpr float kDegreesPerSector = 60;
    const float position = hue / kDegreesPerSector;
    const float sector = std::floor(position);
    const float fraction = position - sector;
    const float low = value * (1 - saturation);
    const float falling = value * (1 - saturation * fraction);
    const float rising = value * (1 - saturation * (1 - fraction));

    switch (static_cast<int>(sector)) {
    case 0:
        return {value, rising, low};
    case 1:
        return {falling, value, low};
    case 2:
        return {low, value, rising};
    case 3:
        return {low, falling, value};
    case 4:
        return {rising, low, value};
    default:
        return {value, low, falling};
    }
}

} // namespace tonalith
