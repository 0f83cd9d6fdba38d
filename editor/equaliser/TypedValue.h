#pragma once

#include <optional>
#include <string_view>

// What a user means by a typed text. Any text may be given, and every answer is finite.

namespace tonalith {

/// The number that the text starts with. A 'k' or 'K' stands for the decimal point of thousands: "2k" is
/// 2000, and "1k5", "1K5" and "1.5 kHz" are all 1500. The decimal point may be a comma: "1,5" is 1.5, and
/// "2,5k" 2500.
std::optional<float> readTypedNumber(std::string_view text);

/// The frequency in hertz of the first note in the text: a letter, a '#' perhaps, an octave and perhaps
/// cents, as in "a4", "C#-1" or "A#3-50". A letter inside a word is none.
std::optional<float> readTypedNote(std::string_view text);

} // namespace tonalith
