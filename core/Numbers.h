#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, with a full stop whatever locale the host has set.

namespace tonalith {

/// What "%.*f" prints. `decimals` is at most 20.
std::string formatFixed(double value, int decimals);

/// What "%e" prints.
std::string formatScientific(double value);

/// The decimal number that `text` starts with after any blanks: " +1.5e3 Hz" is 1500. Nothing when there is
/// none, or when it is not a finite double.
std::optional<double> readNumber(std::string_view text);

/// Rounds towards zero. A value out of range gives the nearest integer in range, and NaN gives 0.
std::int32_t truncateToInt(double value);

} // namespace tonalith
