#pragma once

#include "core/Numbers.h"

#include <string>

namespace tonalith {

/// A level on a scale: a whole number, with a blank before it if it is a single character.
inline std::string scaleLabel(double decibels)
{
    const std::string number = formatFixed(decibels, 0);
    return number.size() < 2 ? ' ' + number : number;
}

} // namespace tonalith
