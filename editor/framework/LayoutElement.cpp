/*
 * Reads typed values out of the text attributes of one layout element. The getters fetch their
 * text through `findAttribute`, and the numeric ones pass it on to `leadingNumber`, so quoted and
 * unquoted values and both number bases follow one set of rules. `LayoutElement` fills its own
 * fields with these getters while it is being constructed.
 */
#include "editor/framework/LayoutElement.h"

#include "core/NameRegistry.h"
#include "editor/framework/BitmapCache.h"
#include "editor/framework/XmlScanner.h"

#include <algorithm>
#include <charconv>

namespace tonalith {
namespace {

/// A number that the type cannot hold reads as 0, like any other text that is no number.
template <typename Integer>
Integer leadingNumber(std::string_view text, int base)
{
    XmlScanner scanner(text);
    scanner.skipAll();
    scanner.accept("+");
    if (base == 16 && !scanner.accept("0x"))
        scanner.accept("0X");

    // `std::from_chars` takes neither a plus sign nor a hex prefix, so both are consumed above. It
    // stops at the first character that is no digit and leaves `number` alone on failure: "12px"
    // gives 12, "px" gives 0, and "0x1F" in base 16 gives 31.
    const std::string_view digits = scanner.rest();
    Integer number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    return number;
}

CPoint pointAttribute(const LayoutElement& element, std::string_view x, std::string_view y)
{
    return CPoint{element.getIntAttribute(x), element.getIntAttribute(y)}.limited();
}

} // namespace

bool sameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    // Passing both ends makes names of different lengths unequal without reading past the shorter
    // one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

std::optional<std::string_view> findAttribute(const XmlAttributes& attributes, std::string_view name)
{
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        // The reader gives a value without quotes as the name of a second empty attribute.
        const auto isBare = [&](std::size_t at) {
            return !attributes[at].quoted && attributes[at].value.empty();
        };
        // For `width=40` the list holds the bare names `width` and `40`, so the value is the name
        // at `i + 1`.
        const bool unquoted = isBare(i) && i + 1 < attributes.size() && isBare(i + 1);
        if (sameName(attributes[i].name, name))
            return unquoted ? attributes[i + 1].name : attributes[i].value;
        // Steps over the value, so that in `txt=width` the word `width` is not taken for an
        // attribute of its own.
        if (unquoted)
            ++i;
    }
    return std::nullopt;
}

// The getters run here on a half-built object. That works because they read only `node`, which is
// declared first and therefore initialised first; keep it ahead of the fields that are read
// through it.
LayoutElement::LayoutElement(const XmlNode& element, CControlListener* controlListener)
    : node(element),
      listener(controlListener),
      size(CRect::fromSize(pointAttribute(*this, "x", "y"), getIntAttribute("width"),
                           getIntAttribute("height"))),
      tag(getTagAttribute("tag")),
      offset(pointAttribute(*this, "xoff", "yoff")),
      handleOffset(pointAttribute(*this, "offsetx", "offsety"))
{
}

std::optional<std::string_view> LayoutElement::getStringAttribute(std::string_view name) const
{
    return findAttribute(node.attributes, name);
}

std::int32_t LayoutElement::getIntAttribute(std::string_view name) const
{
    return leadingNumber<std::int32_t>(getStringAttribute(name).value_or(""), 10);
}

std::uint32_t LayoutElement::getHexAttribute(std::string_view name) const
{
    return leadingNumber<std::uint32_t>(getStringAttribute(name).value_or(""), 16);
}

bool LayoutElement::getBoolAttribute(std::string_view name) const
{
    return sameName(getStringAttribute(name).value_or(""), "true") || getIntAttribute(name) != 0;
}

SharedBitmap LayoutElement::getBitmapAttribute(std::string_view name) const
{
    const int id = getIntAttribute(name);
    return id != 0 ? getCachedBitmap(id) : nullptr;
}

std::int32_t LayoutElement::getTagAttribute(std::string_view name) const
{
    return registryValueForName(getStringAttribute(name).value_or(""));
}

} // namespace tonalith
