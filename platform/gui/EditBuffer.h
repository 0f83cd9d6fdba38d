#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace tonalith {

/// A line of UTF-8 that is being typed, with its caret and its selection. Positions are byte offsets.
class EditBuffer {
public:
    /// Starts with everything selected.
    EditBuffer(std::string_view text, std::size_t maxBytes);

    const std::string& text() const { return text_; }
    std::size_t caret() const { return caret_; }
    std::size_t selectionStart() const { return std::min(anchor_, caret_); }
    std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }

    /// The position one character away, or `position` itself at that end of the text.
    std::size_t before(std::size_t position) const;
    std::size_t after(std::size_t position) const;

    /// With `extend`, the other end of the selection stays where it is.
    void moveCaret(std::size_t position, bool extend);
    void selectAll();

    /// Replaces the selection. What is not printable, or does not fit, is dropped.
    void type(char32_t character);

    /// Erases the selection, or else from the caret to `position`.
    void eraseTo(std::size_t position);

private:
    void replaceSelection(std::string_view replacement);

    std::string text_;
    std::size_t maxBytes_;
    std::size_t anchor_ = 0;
    std::size_t caret_;
};

} // namespace tonalith
