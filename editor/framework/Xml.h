#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tonalith {

struct XmlAttribute {
    std::string name;
    std::string value;
    bool quoted = false; ///< The value was written in quotes, and so is one even when it is empty.

    bool operator==(const XmlAttribute&) const = default;
};

/// An element's attributes in document order. Only quoted text is a value: `x=0` arrives as the two
/// attributes "x" and "0", both empty and unquoted.
using XmlAttributes = std::vector<XmlAttribute>;

struct XmlNode {
    std::string name;
    XmlAttributes attributes;
    std::string text; ///< The character content between the children, joined.
    std::vector<XmlNode> children;

    bool operator==(const XmlNode&) const = default;
};

struct XmlInstruction {
    std::string target;
    std::string text;
};

struct XmlDocument {
    XmlNode root; ///< Nameless when the text held no element.
    std::vector<XmlInstruction> instructions;
    bool standalone = false;
    std::string error; ///< Empty after a parse that succeeded.
};

/// Elements nest no deeper than this, so that whoever walks a tree may recurse.
inline constexpr int kMaxXmlDepth = 64;

/// Reads 8-bit text, or UTF-16 behind a byte-order mark, without validating it. The first error ends
/// the parse and leaves the elements read so far in the tree. Time and memory are linear in the text.
XmlDocument parseXml(std::string_view text);

} // namespace tonalith
