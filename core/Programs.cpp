/*
 * Stores a program's name up to its first null byte or the length limit.
 */
#include "core/Programs.h"

#include <algorithm>

namespace tonalith {

void ProgramRecord::setName(std::string_view text)
{
    constexpr std::size_t kMaxTrailingBytes = 3;
    const auto continuesCharacter = [&](std::size_t i) {
        return i < text.size() && (text[i] & 0xC0) == 0x80;
    };

    std::size_t length = std::min(text.find('\0'), kMaxProgramNameLength);
    // A four-byte character that starts at byte 21 moves the cut from 23 to 21.
    while (continuesCharacter(length) && length > kMaxProgramNameLength - kMaxTrailingBytes)
        --length;
    name = text.substr(0, length);
}

} // namespace tonalith
