#pragma once

#include <string>

namespace tonalith {

struct TextStyle {
    bool simpleNumbers = false;
    bool noteNames = false; ///< A frequency reads as the nearest note and the cents from it: "A4+38".
};

/// The display text of parameter `index` for a value in the unit that the user sees.
std::string formatNatural(int index, float value, TextStyle style);

} // namespace tonalith
