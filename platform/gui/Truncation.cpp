#include "platform/gui/Truncation.h"

namespace tonalith {

bool continuesCharacter(std::string_view text, std::size_t position)
{
    return position < text.size() && (static_cast<unsigned char>(text[position]) & 0xc0) == 0x80;
}

std::string_view truncatedUtf8(std::string_view text, std::size_t maxBytes)
{
    while (maxBytes > 0 && continuesCharacter(text, maxBytes))
        --maxBytes;
    return text.substr(0, maxBytes);
}

std::string shortenedToFit(std::string_view text, const std::function<bool(std::string_view)>& fits)
{
    std::string shown(text);
    while (!text.empty() && !fits(shown)) {
        text = truncatedUtf8(text, text.size() - 1);
        shown = std::string(text) + "...";
    }
    return shown;
}

} // namespace tonalith
