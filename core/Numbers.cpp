/*
 * Prints and reads numbers through to_chars and from_chars, which ignore the locale, and converts
 * doubles to integers within the integer range.
 */
#include "core/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace tonalith {
namespace {

std::string print(double value, std::chars_format format, int decimals)
{
    // The longest text fits: a sign, 309 digits, a point and 20 decimals make 331 of the 332
    // characters.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 24> text;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, format, decimals).ptr};
}

} // namespace

std::string formatFixed(double value, int decimals)
{
    return print(value, std::chars_format::fixed, decimals);
}

std::string formatScientific(double value)
{
    return print(value, std::chars_format::scientific, 6);
}

std::optional<double> readNumber(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // from_chars takes no plus sign. "+-5" keeps its plus and so is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    double value = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    // from_chars also reads "inf" and "nan", which are refused here.
    return error == std::errc{} && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::int32_t truncateToInt(double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    // The limits below do not catch NaN, and its cast would be undefined.
    if (std::isnan(value))
        return 0;
    return static_cast<std::int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace tonalith
