/*
 * Typing and erasing both end in replaceSelection(), which enforces the byte limit and leaves the
 * caret behind the new text with nothing selected. Positions passed in must lie between
 * characters, as before() and after() give them, because the text is cut there unchecked.
 */
#include "platform/gui/EditBuffer.h"

#include "platform/gui/Truncation.h"
#include "platform/os/Text.h"

namespace tonalith {

namespace {

bool isPrintable(char32_t character)
{
    const bool isControl = character < 0x20 || (character >= 0x7f && character < 0xa0);
    const bool isSurrogate = character >= 0xd800 && character < 0xe000;
    return !isControl && !isSurrogate && character <= 0x10ffff;
}

} // namespace

EditBuffer::EditBuffer(std::string_view text, std::size_t maxBytes)
    : text_(truncatedUtf8(text, maxBytes)), maxBytes_(maxBytes), caret_(text_.size())
{
}

std::size_t EditBuffer::before(std::size_t position) const
{
    // One byte less cuts into the preceding character, which truncation then drops whole. In "aé",
    // 3 bytes long, position 3 gives a limit of 2 and so the result 1.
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
        replaceSelection(os::encodeUtf8(character));
}

void EditBuffer::eraseTo(std::size_t position)
{
    // At either end of the text `position` may equal the caret, and the replacement then changes
    // nothing.
    if (!hasSelection())
        caret_ = position;
    replaceSelection({});
}

void EditBuffer::replaceSelection(std::string_view replacement)
{
    const std::size_t start = selectionStart();
    const std::size_t length = selectionEnd() - start;
    // An edit that is too long is refused whole and the selection stays. With a limit of 8 and a
    // full text, 3 bytes over 2 selected ones would make 9.
    if (text_.size() - length + replacement.size() > maxBytes_)
        return;
    text_.replace(start, length, replacement);
    moveCaret(start + replacement.size(), false);
}

} // namespace tonalith
