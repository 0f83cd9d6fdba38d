#pragma once

#include "core/Numbers.h"

#include <string>

namespace tonalith {

/// A level as a whole number. One that rounds to zero reads "0", without the sign that minus zero, or a
/// level just below zero, would give it.
inline std::string wholeLevel(double decibels)
{
    const std::string number = formatFixed(decibels, 0);
    return number == "-0" ? "0" : number;
}

/// A level on a scale: a whole number, with a blank before it if it is a single character.
inline std::string scaleLabel(double decibels)
{
    const std::string number = wholeLevel(decibels);
    return number.size() < 2 ? ' ' + number : number;
}

} // namespace tonalith
