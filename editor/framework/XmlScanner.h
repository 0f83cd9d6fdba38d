#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tonalith {

inline constexpr std::string_view kXmlSpace = " \t\r\n";

/// Ends a parse. It never leaves `parseXml`.
struct XmlError {
    const char* position;
    std::string message;
};

/// The part of a text that the XML reader has yet to read.
class XmlScanner {
public:
    explicit XmlScanner(std::string_view text) : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }
    bool atAnyOf(std::string_view characters) const
    {
        return !atEnd() && characters.find(rest_.front()) != std::string_view::npos;
    }
    bool atQuote() const { return atAnyOf("\"'"); }
    std::string_view rest() const { return rest_; }

    std::string_view take(std::size_t count)
    {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    /// Takes everything before the first of `stops`, or all that is left.
    std::string_view takeUntil(std::string_view stops) { return take(rest_.find_first_of(stops)); }

    void skipAll(std::string_view characters = kXmlSpace) { take(rest_.find_first_not_of(characters)); }

    /// Passes over `word` when it comes next.
    bool accept(std::string_view word)
    {
        const bool found = rest_.starts_with(word);
        take(found ? word.size() : 0);
        return found;
    }

    /// Takes everything before `end` and passes over that. Fails with `message` when there is none.
    std::string_view takeThrough(std::string_view end, std::string_view message)
    {
        const std::size_t length = rest_.find(end);
        if (length == std::string_view::npos)
            fail(std::string(message));
        return take(length + end.size()).substr(0, length);
    }

    /// Takes the text between the quote that comes next and its partner.
    std::string_view takeQuoted(std::string_view message) { return takeThrough(take(1), message); }

    /// Passes over a comment whose opening has been read.
    void skipComment()
    {
        constexpr std::string_view kMessage = "unclosed <!--";
        takeThrough("--", kMessage);
        if (!accept(">"))
            fail(std::string(kMessage));
    }

    [[noreturn]] void fail(std::string message) const { throw XmlError{rest_.data(), std::move(message)}; }

private:
    std::string_view rest_;
};

} // namespace tonalith
