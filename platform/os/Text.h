#pragma once

#include <string>
#include <string_view>

namespace tonalith::os {

/// The characters of a UTF-8 text. Each damaged sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

} // namespace tonalith::os
