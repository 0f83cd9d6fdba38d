#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The bytes of a saved state: its text with a closing zero, either plain or as a zlib stream behind "ZIP ".

namespace tonalith {

/// The most text that is read from a chunk, and so the most that is worth reading of a bank file.
inline constexpr std::size_t kMaxStateBytes = 16 << 20;

/// The plain form at a level of 0 or less, and when compression fails.
std::string packStateChunk(const std::string& text, int compressionLevel);

/// Nothing when the stream is damaged or the text too long. A stream that is cut short gives what it holds.
std::optional<std::string> unpackStateChunk(std::string_view chunk);

} // namespace tonalith
