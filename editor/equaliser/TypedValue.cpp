#include "editor/equaliser/TypedValue.h"

#include "core/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace tonalith {
namespace {

constexpr std::size_t kMaxNumberLength = 31;

constexpr std::string_view kNoteLetters = "abcdefgABCDEFG";
constexpr std::array kSemitonesAboveA{0, 2, 3, 5, 7, 8, 10};
constexpr int kLetterC = 2; ///< Octaves are counted from C.
constexpr double kTuningHz = 440;
constexpr int kTuningOctave = 4;

float toFiniteFloat(double value)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

bool isLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// Takes `character` off the front of the text, if it is there.
bool take(std::string_view& text, char character)
{
    const bool found = text.starts_with(character);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

/// Takes the digits off the front of the text. None count as 0, and too many as a million.
int takeDigits(std::string_view& text)
{
    constexpr int kLargest = 1'000'000;
    int number = 0;
    for (; !text.empty() && text.front() >= '0' && text.front() <= '9'; text.remove_prefix(1))
        number = std::min(number * 10 + (text.front() - '0'), kLargest);
    return number;
}

int takeSign(std::string_view& text)
{
    return take(text, '-') ? -1 : 1;
}

int takeCents(std::string_view& text)
{
    const int sign = takeSign(text);
    take(text, '+');
    return sign * takeDigits(text);
}

/// Where the number that the text starts with would have its decimal point: after any blanks, a sign and
/// the whole part.
std::size_t decimalPlace(std::string_view text)
{
    std::size_t place = std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size());
    if (place < text.size() && (text[place] == '+' || text[place] == '-'))
        ++place;
    return std::min(text.find_first_not_of("0123456789", place), text.size());
}

} // namespace

std::optional<float> readTypedNumber(std::string_view text)
{
    std::string digits(text.substr(0, kMaxNumberLength));
    // A comma is a decimal point only where a point could stand. Anywhere else it still ends the number.
    if (const std::size_t point = decimalPlace(digits); point < digits.size() && digits[point] == ',')
        digits[point] = '.';

    double factor = 1;
    if (const std::size_t thousands = digits.find_first_of("kK"); thousands != std::string::npos) {
        digits[thousands] = '.';
        factor = 1000;
    }

    const float number = toFiniteFloat(readNumber(digits).value_or(0) * factor);
    if (number == 0 && digits.find('0') == std::string::npos)
        return std::nullopt;
    return number;
}

std::optional<float> readTypedNote(std::string_view text)
{
    const std::size_t start = text.find_first_of(kNoteLetters);
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::size_t letter = kNoteLetters.find(text[start]) % kSemitonesAboveA.size();
    text.remove_prefix(start + 1);

    const int semitones = kSemitonesAboveA[letter] + (take(text, '#') ? 1 : 0);
    const int octaveSign = takeSign(text);
    if (text.empty() || isLetter(text.front()))
        return std::nullopt;
    const int octaves = octaveSign * takeDigits(text) - kTuningOctave - (letter >= kLetterC ? 1 : 0);
    const int cents = takeCents(text);
    return toFiniteFloat(kTuningHz * std::exp2(octaves + semitones / 12.0 + cents / 1200.0));
}

} // namespace tonalith
