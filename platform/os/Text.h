#pragma once

#include <string>
#include <string_view>

namespace tonalith::os {

/// The characters of a UTF-8 text. Each damaged sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// The UTF-8 form of a character up to U+10FFFF.
std::string encodeUtf8(char32_t character);

} // namespace tonalith::os
