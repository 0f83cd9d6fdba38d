#pragma once

#include <functional>
#include <string>
#include <string_view>

// Cutting UTF-8 texts between their characters.

namespace tonalith {

/// Whether the byte at `position` belongs to a character that starts before it.
bool continuesCharacter(std::string_view text, std::size_t position);

/// `text` cut to at most `maxBytes`.
std::string_view truncatedUtf8(std::string_view text, std::size_t maxBytes);

/// The text if it fits, or else as much of its start as fits with "..." after it.
std::string shortenedToFit(std::string_view text, const std::function<bool(std::string_view)>& fits);

} // namespace tonalith
