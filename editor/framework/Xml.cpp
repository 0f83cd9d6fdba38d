#include "editor/framework/Xml.h"

#include "editor/framework/XmlDoctype.h"

#include <algorithm>

namespace tonalith {
namespace {

constexpr std::size_t kMaxErrorLength = 127;
constexpr const char* kMissingBracket = "missing >";

bool startsName(std::string_view text)
{
    const unsigned char first = text.empty() ? 0 : text.front();
    const int lower = first | 0x20;
    return (lower >= 'a' && lower <= 'z') || first == '_' || first == ':' || first >= 0x80;
}

class XmlReader {
public:
    XmlReader(std::string_view text, XmlDocument& document) : scanner_(text), document_(document) {}

    void read()
    {
        scanner_.takeUntil("<");
        while (scanner_.accept("<")) {
            readMarkup();
            addXmlText(scanner_.takeUntil("<"), XmlTextType::content);
        }
        if (document_.root.name.empty())
            scanner_.fail("root tag missing");
        if (!open_.empty())
            scanner_.fail("unclosed tag <" + open_.back()->name + ">");
    }

private:
    void readMarkup()
    {
        if (startsName(scanner_.rest()))
            readStartTag();
        else if (scanner_.accept("/"))
            closeXmlTag();
        else if (scanner_.accept("!--"))
            scanner_.skipComment();
        else if (scanner_.accept("![CDATA["))
            addXmlText(scanner_.takeThrough("]]>", "unclosed <![CDATA["), XmlTextType::characterData);
        else if (scanner_.accept("!DOCTYPE"))
            doctype_.parseXmlDoctype(scanner_, document_);
        else if (scanner_.accept("?"))
            parseXmlInstruction(scanner_, document_);
        else
            scanner_.fail("unexpected <");
    }

    void readStartTag()
    {
        if (open_.empty() && !document_.root.name.empty())
            scanner_.fail("markup outside of root element");

        XmlNode node;
        node.name = scanner_.takeUntil(" \t\r\n/>");
        const XmlDoctype::AttributeTypes& types = doctype_.attributeTypes(node.name);
        for (scanner_.skipAll(); !scanner_.atEnd() && !scanner_.atAnyOf("/>"); scanner_.skipAll())
            node.attributes.push_back(readAttribute(types));

        const bool empty = scanner_.accept("/");
        if (!scanner_.accept(">"))
            scanner_.fail(kMissingBracket);
        openXmlTag(std::move(node));
        if (empty)
            open_.pop_back();
    }

    XmlAttribute readAttribute(const XmlDoctype::AttributeTypes& types)
    {
        XmlAttribute attribute;
        attribute.name = scanner_.takeUntil(" \t\r\n=/>");
        scanner_.skipAll(" \t\r\n=");
        if (scanner_.atQuote()) {
            const auto declared = types.find(attribute.name);
            const XmlTextType type = declared == types.end() ? XmlTextType::attribute : declared->second;
            const std::string missingQuote = std::string("missing ") + scanner_.rest().front();
            attribute.value = doctype_.entities().decodeXmlText(scanner_.takeQuoted(missingQuote), type);
            attribute.quoted = true;
        }
        return attribute;
    }

    void openXmlTag(XmlNode node)
    {
        if (open_.size() == kMaxXmlDepth)
            scanner_.fail("elements nested too deeply");
        XmlNode& place = open_.empty() ? document_.root : open_.back()->children.emplace_back();
        place = std::move(node);
        open_.push_back(&place);
    }

    void closeXmlTag()
    {
        const std::string_view name = scanner_.takeUntil(" \t\r\n>");
        if (scanner_.atEnd())
            scanner_.fail(kMissingBracket);
        if (open_.empty() || open_.back()->name != name)
            scanner_.fail("unexpected closing tag </" + std::string(name) + ">");
        open_.pop_back();
        scanner_.skipAll();
        if (!scanner_.accept(">"))
            scanner_.fail(kMissingBracket);
    }

    void addXmlText(std::string_view text, XmlTextType type)
    {
        if (!open_.empty())
            open_.back()->text += doctype_.entities().decodeXmlText(text, type);
    }

    XmlScanner scanner_;
    XmlDocument& document_;
    XmlDoctype doctype_;
    /// From the root inwards. Only the last gains children, so the pointers stay valid.
    std::vector<XmlNode*> open_;
};

std::string describe(const XmlError& error, std::string_view text)
{
    const auto line = 1 + std::count(text.data(), error.position, '\n');
    return ("[error near line " + std::to_string(line) + "]: " + error.message).substr(0, kMaxErrorLength);
}

} // namespace

XmlDocument parseXml(std::string_view text)
{
    std::string converted;
    if (text.starts_with('\xFE') || text.starts_with('\xFF')) {
        converted = utf16ToUtf8(text);
        text = converted;
    }

    XmlDocument document;
    try {
        XmlReader(text, document).read();
    } catch (const XmlError& error) {
        document.error = describe(error, text);
    }
    return document;
}

} // namespace tonalith
