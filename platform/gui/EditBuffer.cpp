#include "platform/gui/EditBuffer.h"

namespace tonalith {

namespace {

bool continuesCharacter(std::string_view text, std::size_t position)
{
    return position < text.size() && (static_cast<unsigned char>(text[position]) & 0xc0) == 0x80;
}

bool isPrintable(char32_t character)
{
    const bool isControl = character < 0x20 || (character >= 0x7f && character < 0xa0);
    const bool isSurrogate = character >= 0xd800 && character < 0xe000;
    return !isControl && !isSurrogate && character <= 0x10ffff;
}

std::string encodeUtf8(char32_t character)
{
    if (character < 0x80)
        return {static_cast<char>(character)};

    const int tail = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    std::string bytes{static_cast<char>(0xff80U >> tail | character >> 6 * tail)};
    for (int i = tail - 1; i >= 0; --i)
        bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    return bytes;
}

} // namespace

std::string_view truncatedUtf8(std::string_view text, std::size_t maxBytes)
{
    while (maxBytes > 0 && continuesCharacter(text, maxBytes))
        --maxBytes;
    return text.substr(0, maxBytes);
}

EditBuffer::EditBuffer(std::string_view text, std::size_t maxBytes)
    : text_(truncatedUtf8(text, maxBytes)), maxBytes_(maxBytes), caret_(text_.size())
{
}

std::size_t EditBuffer::before(std::size_t position) const
{
    return position == 0 ? 0 : truncatedUtf8(text_, position - 1).size();
}

std::size_t EditBuffer::after(std::size_t position) const
{
    do {
        ++position;
    } while (continuesCharacter(text_, position));
    return std::min(position, text_.size());
}

void EditBuffer::moveCaret(std::size_t position, bool extend)
{
    caret_ = position;
    if (!extend)
        anchor_ = position;
}

void EditBuffer::selectAll()
{
    anchor_ = 0;
    caret_ = text_.size();
}

void EditBuffer::type(char32_t character)
{
    if (isPrintable(character))
        replaceSelection(encodeUtf8(character));
}

void EditBuffer::eraseTo(std::size_t position)
{
    if (!hasSelection())
        caret_ = position;
    replaceSelection({});
}

void EditBuffer::replaceSelection(std::string_view replacement)
{
    const std::size_t start = selectionStart();
    const std::size_t length = selectionEnd() - start;
    if (text_.size() - length + replacement.size() > maxBytes_)
        return;
    text_.replace(start, length, replacement);
    moveCaret(start + replacement.size(), false);
}

} // namespace tonalith
