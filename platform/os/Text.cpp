/*
 * Converts between UTF-8 and code points, reading a sequence's length from the leading one bits of
 * its first byte.
 */
#include "platform/os/Text.h"

#include <bit>

namespace tonalith::os {

std::u32string decodeUtf8(std::string_view text)
{
    constexpr char32_t kReplacement = 0xfffd;
    const auto leadingOnes = [](char byte) { return std::countl_one(static_cast<unsigned char>(byte)); };

    std::u32string characters;
    for (auto next = text.begin(); next != text.end();) {
        const int length = leadingOnes(*next);
        // The mask strips the length marks: 0xC3 has two leading ones, so 0x1F leaves 3, and a
        // following 0xA9 makes 3 << 6 | 0x29 = 0xE9.
        char32_t character = *next++ & (0x7f >> length);
        int found = 1;
        // A byte that does not continue the sequence is left unread, so it starts the next
        // character.
        for (; found < length && next != text.end() && leadingOnes(*next) == 1; ++found)
            character = character << 6 | (*next++ & 0x3f);
        // Length 1 is a stray continuation byte.
        const bool sound = length == 0 || (length >= 2 && length <= 4 && found == length);
        characters += sound ? character : kReplacement;
    }
    return characters;
}

std::string encodeUtf8(char32_t character)
{
    constexpr char32_t kLeadMarks[] = {0x00, 0xc0, 0xe0, 0xf0};
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    std::string bytes(1, static_cast<char>(kLeadMarks[trailing] | character >> 6 * trailing));
    for (int i = trailing - 1; i >= 0; --i)
        bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    return bytes;
}

} // namespace tonalith::os
