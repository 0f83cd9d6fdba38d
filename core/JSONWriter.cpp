/*
 * Prints a tree by appending to one string that is handed down through the recursion. appendValue
 * chooses by type, and the array and object functions call it back for each child, one level
 * deeper. Only appendObject writes keys, so a key on the root or on an array's element has no
 * effect.
 */
#include "core/JSON.h"

#include "core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tonalith {
namespace {

std::string numberText(const JSONNode& number)
{
    constexpr double kTolerance = std::numeric_limits<double>::epsilon();
    const double value = number.valueDouble;
    const double magnitude = std::abs(value);

    // Must precede the comparisons below, which are all false for a NaN.
    if (!std::isfinite(value))
        return "null";
    // The integer field is limited, so 3e9 differs from it and falls through to the next test,
    // which prints it without decimals.
    if (std::abs(value - number.valueInt) <= kTolerance)
        return std::to_string(number.valueInt);
    if (value - std::floor(value) <= kTolerance && magnitude < 1e60)
        return formatFixed(value, 0);
    // Six decimals would show nothing of a value below 1e-6, so very small and very large ones go
    // to scientific notation.
    return magnitude < 1e-6 || magnitude > 1e9 ? formatScientific(value) : formatFixed(value, 6);
}

void appendQuoted(std::string& out, std::string_view text)
{
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
    constexpr std::string_view kHexDigits = "0123456789abcdef";

    out += '"';
    for (const char byte : text) {
        // A character's place in one string is the place of its letter in the other, so the two
        // must keep the same order.
        if (const std::size_t escape = kEscaped.find(byte); escape != std::string_view::npos)
            out += {'\\', kEscapeLetters[escape]};
        else if (static_cast<unsigned char>(byte) < ' ')
            out += {'\\', 'u', '0', '0', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        else
            out += byte;
    }
    out += '"';
}

void appendValue(std::string& out, const JSONNode& node, int depth, bool formatted);

void appendArray(std::string& out, const JSONNode& array, int depth, bool formatted)
{
    out += '[';
    for (const JSONNode& element : array.children) {
        // Compares addresses, not values, so equal elements still get their commas.
        if (&element != &array.children.front())
            out += formatted ? ", " : ",";
        // The depth grows although elements get no line of their own: an object directly in the
        // root array has its members at two tabs and its closing brace at one.
        appendValue(out, element, depth + 1, formatted);
    }
    out += ']';
}

void appendObject(std::string& out, const JSONNode& object, int depth, bool formatted)
{
    const auto startLine = [&](int tabs) {
        // The limit is needed for an empty object at the root, where the depth is -1: as an
        // unsigned count that would be enormous.
        if (formatted)
            out.append(1, '\n').append(std::max(tabs, 0), '\t');
    };

    out += '{';
    for (const JSONNode& member : object.children) {
        if (&member != &object.children.front())
            out += ',';
        startLine(depth + 1);
        appendQuoted(out, member.key);
        out += formatted ? ":\t" : ":";
        appendValue(out, member, depth + 1, formatted);
    }
    // An empty object still breaks the line when formatted, and its brace stands one tab further
    // left than that of a filled one.
    startLine(object.children.empty() ? depth - 1 : depth);
    out += '}';
}

void appendValue(std::string& out, const JSONNode& node, int depth, bool formatted)
{
    switch (node.type) {
    case kJSONFalse:
        out += "false";
        break;
    case kJSONTrue:
        out += "true";
        break;
    case kJSONNull:
        out += "null";
        break;
    case kJSONNumber:
        out += numberText(node);
        break;
    case kJSONString:
        appendQuoted(out, node.valueString);
        break;
    case kJSONArray:
        appendArray(out, node, depth, formatted);
        break;
    case kJSONObject:
        appendObject(out, node, depth, formatted);
        break;
    }
}

} // namespace

std::string printJSON(const JSONNode& node, JSONLayout layout)
{
    std::string out;
    appendValue(out, node, 0, layout == JSONLayout::formatted);
    return out;
}

} // namespace tonalith
