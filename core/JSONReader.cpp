/*
 * Parses text by recursive descent, taking bytes off the front of one shrinking view. readValue
 * chooses by the first characters and readContainer calls it back for what lies inside, so the
 * node count and the depth are checked on the way down. A failure at any level is an empty
 * optional that each caller passes up, and no partial tree comes out. Strings and numbers do not
 * fail: they take what they can, and what they leave must suit the container around them.
 */
#include "core/JSON.h"

#include "platform/os/Text.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace tonalith {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPairedCodePoint = 0x10000;

bool isSurrogate(char32_t unit, char32_t first)
{
    return unit >= first && unit < first + kSurrogateCount;
}

char unescape(char letter)
{
    // The two strings run in parallel. Other letters stand for themselves, which covers the
    // escaped quote, slash and backslash.
    const std::size_t position = std::string_view("bfnrt").find(letter);
    return position != std::string_view::npos ? "\b\f\n\r\t"[position] : letter;
}

class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text.substr(0, text.find('\0'))) {}

    /// `depth` containers lie around the value.
    std::optional<JSONNode> readValue(int depth)
    {
        // Counts containers as well as plain values, before anything is built for them.
        if (++nodes_ > kMaxJSONNodes)
            return std::nullopt;
        // This must come first, as takeToken skips the whitespace and the plain take calls below
        // do not.
        if (takeToken("null"))
            return JSONNode{};
        if (take("false"))
            return createJSONBool(false);
        if (take("true"))
            return createJSONBool(true);
        if (take("\""))
            return createJSONString(readString());
        if (take("["))
            return readContainer(createJSONArray(), "]", depth + 1);
        if (take("{"))
            return readContainer(createJSONObject(), "}", depth + 1);
        if (rest_.starts_with('-') || isDigitAt(0))
            return createJSONNumber(readNumber());
        return std::nullopt;
    }

private:
    std::optional<JSONNode> readContainer(JSONNode container, std::string_view closer, int depth)
    {
        // The outermost container has depth 1, so 64 may be nested and one more fails. This bounds
        // the recursion.
        if (depth > kMaxJSONDepth)
            return std::nullopt;
        // Only an empty container may close here. After a comma the loop demands another child, so
        // "[1,]" fails.
        if (takeToken(closer))
            return container;
        do {
            std::optional<JSONNode> child =
                container.type == kJSONObject ? readMember(depth) : readValue(depth);
            if (!child)
                return std::nullopt;
            container.children.push_back(std::move(*child));
        } while (takeToken(","));
        return takeToken(closer) ? std::optional(std::move(container)) : std::nullopt;
    }

    std::optional<JSONNode> readMember(int depth)
    {
        if (!takeToken("\""))
            return std::nullopt;
        std::string key = readString();
        std::optional<JSONNode> member = takeToken(":") ? readValue(depth) : std::nullopt;
        // The key goes in last, because readValue makes a whole new node.
        if (member)
            member->key = std::move(key);
        return member;
    }

    /// From after the opening quote. The end of the text closes a string too.
    std::string readString()
    {
        std::string text;
        while (!rest_.empty() && !take("\"")) {
            // The order matters: a full code unit is tried before the lone backslash. If the four
            // digits are missing, the backslash is dropped and the "u" stays as a letter. A
            // backslash at the very end of the text adds nothing.
            if (const std::optional<char32_t> unit = takeCodeUnit())
                appendCodePoint(text, *unit);
            else if (!take("\\"))
                text += takeByte();
            else if (!rest_.empty())
                text += unescape(takeByte());
        }
        return text;
    }

    /// Drops zero, and surrogates that make no pair.
    void appendCodePoint(std::string& text, char32_t unit)
    {
        if (isSurrogate(unit, kFirstHighSurrogate)) {
            const char32_t low = takeCodeUnit().value_or(0);
            // A pair carries ten bits in each half: D83D and DE00 give 10000 + 3D * 400 + 200 =
            // 1F600, all in hexadecimal.
            if (isSurrogate(low, kFirstLowSurrogate))
                text +=
                    os::encodeUtf8(kFirstPairedCodePoint + (unit - kFirstHighSurrogate) * kSurrogateCount +
                                   (low - kFirstLowSurrogate));
        } else if (unit != 0 && !isSurrogate(unit, kFirstLowSurrogate)) {
            text += os::encodeUtf8(unit);
        }
    }

    /// A backslash, a "u" and four hexadecimal digits.
    std::optional<char32_t> takeCodeUnit()
    {
        constexpr std::size_t kLength = 6;
        if (rest_.size() < kLength || !rest_.starts_with("\\u"))
            return std::nullopt;
        std::uint16_t unit = 0;
        const char* end = rest_.data() + kLength;
        // The conversion stops at the first character that is no hexadecimal digit, so only four
        // good ones reach the end. Nothing has been taken from the text until then.
        if (std::from_chars(rest_.data() + 2, end, unit, 16).ptr != end)
            return std::nullopt;
        rest_.remove_prefix(kLength);
        return unit;
    }

    double readNumber()
    {
        const double sign = take("-") ? -1 : 1;
        take("0");
        // A double holds the digits, so a long row loses precision where an integer would
        // overflow.
        double digits = 0;
        if (!rest_.starts_with('0'))
            takeDigits(digits);

        double exponent = 0;
        // Fraction digits join the same number and lower the exponent: "12.5e2" becomes 125 with
        // -1 + 2, which is 1250. A point without a digit behind it is left in the text.
        if (isDigitAt(1) && take("."))
            exponent -= takeDigits(digits);
        if (take("e") || take("E"))
            exponent += readExponent();
        // A huge exponent can make this infinite, which the writer prints as null.
        return sign * digits * std::pow(10.0, exponent);
    }

    double readExponent()
    {
        // At most one sign is taken. Without digits the exponent is 0.
        const double sign = !take("+") && take("-") ? -1 : 1;
        double digits = 0;
        takeDigits(digits);
        return sign * digits;
    }

    /// Appends decimal digits to `number`, and answers how many.
    int takeDigits(double& number)
    {
        int count = 0;
        for (; isDigitAt(0); ++count)
            number = number * 10 + (takeByte() - '0');
        return count;
    }

    bool isDigitAt(std::size_t position) const
    {
        return position < rest_.size() && rest_[position] >= '0' && rest_[position] <= '9';
    }

    /// Skips whitespace, whether or not the token follows.
    bool takeToken(std::string_view token)
    {
        // Without the cast, bytes from 128 up would be negative where char is signed, and would
        // pass for whitespace.
        while (!rest_.empty() && static_cast<unsigned char>(rest_.front()) <= ' ')
            rest_.remove_prefix(1);
        return take(token);
    }

    bool take(std::string_view expected)
    {
        if (!rest_.starts_with(expected))
            return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    char takeByte()
    {
        // The view must not be empty here; the callers check that first.
        const char byte = rest_.front();
        rest_.remove_prefix(1);
        return byte;
    }

    // What is still unread. It points into the caller's text, which must outlive the reader.
    std::string_view rest_;
    int nodes_ = 0;
};

} // namespace

std::optional<JSONNode> parseJSON(std::string_view text)
{
    // Whatever follows the first value is not looked at.
    return Reader(text).readValue(0);
}

} // namespace tonalith
