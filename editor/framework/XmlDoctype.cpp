#include "editor/framework/XmlDoctype.h"

namespace tonalith {
namespace {

constexpr std::string_view kNameEnd = " \t\r\n>";
constexpr const char* kUnclosedDoctype = "unclosed <!DOCTYPE";
constexpr const char* kMalformedAttributeList = "malformed <!ATTLIST";

bool declaresStandalone(std::string_view declaration)
{
    constexpr std::string_view kKey = "standalone";
    XmlScanner scanner(declaration);
    scanner.take(declaration.find(kKey));
    scanner.accept(kKey);
    scanner.skipAll(" \t\r\n=\"'");
    return scanner.accept("yes");
}

/// The internal subset ends at the first "]" that only white space parts from a ">".
std::string_view takeSubset(XmlScanner& scanner)
{
    const char* const start = scanner.rest().data();
    while (true) {
        const std::string_view piece = scanner.takeThrough("]", kUnclosedDoctype);
        scanner.skipAll();
        if (scanner.accept(">"))
            return {start, piece.data() + piece.size()};
    }
}

XmlTextType readAttributeType(XmlScanner& scanner)
{
    if (scanner.accept("NOTATION"))
        scanner.skipAll();
    if (scanner.accept("(")) {
        scanner.takeThrough(")", kMalformedAttributeList);
        return XmlTextType::tokens;
    }
    return scanner.takeUntil(kNameEnd) == "CDATA" ? XmlTextType::attribute : XmlTextType::tokens;
}

void skipDefault(XmlScanner& scanner)
{
    if (scanner.accept("#IMPLIED") || scanner.accept("#REQUIRED"))
        return;
    if (scanner.accept("#FIXED"))
        scanner.skipAll();
    if (!scanner.atQuote())
        scanner.fail(kMalformedAttributeList);
    scanner.takeQuoted(kMalformedAttributeList);
}

} // namespace

void parseXmlInstruction(XmlScanner& scanner, XmlDocument& document)
{
    XmlScanner instruction(scanner.takeThrough("?>", "unclosed <?"));
    const std::string_view target = instruction.takeUntil(kXmlSpace);
    instruction.skipAll();
    if (target != "xml")
        document.instructions.push_back({std::string(target), std::string(instruction.rest())});
    else if (declaresStandalone(instruction.rest()))
        document.standalone = true;
}

void XmlDoctype::parseXmlDoctype(XmlScanner& scanner, XmlDocument& document)
{
    scanner.takeUntil("[>");
    if (scanner.accept("["))
        readSubset(XmlScanner(takeSubset(scanner)), document);
    else if (!scanner.accept(">"))
        scanner.fail(kUnclosedDoctype);
}

const XmlDoctype::AttributeTypes& XmlDoctype::attributeTypes(std::string_view element) const
{
    const auto found = elements_.find(element);
    return found == elements_.end() ? noTypes_ : found->second;
}

void XmlDoctype::readSubset(XmlScanner subset, XmlDocument& document)
{
    for (subset.takeUntil("<%"); !subset.atEnd(); subset.takeUntil("<%")) {
        if (subset.accept("<!ENTITY"))
            readEntity(subset);
        else if (subset.accept("<!ATTLIST"))
            readAttributeList(subset);
        else if (subset.accept("<!--"))
            subset.skipComment();
        else if (subset.accept("<?"))
            parseXmlInstruction(subset, document);
        else if (subset.accept("<"))
            subset.takeUntil(">");
        else if (subset.accept("%") && !document.standalone)
            return; // What the reference stands for is not read, and might override what follows.
    }
}

void XmlDoctype::readEntity(XmlScanner& scanner)
{
    scanner.skipAll();
    const bool parameter = scanner.accept("%");
    scanner.skipAll();
    const std::string_view name = scanner.takeUntil(kNameEnd);
    scanner.skipAll();
    if (scanner.atQuote())
        entities_.declare(name, scanner.takeQuoted(kUnclosedDoctype), parameter);
    scanner.takeUntil(">");
}

void XmlDoctype::readAttributeList(XmlScanner& scanner)
{
    scanner.skipAll();
    AttributeTypes& types = elements_[std::string(scanner.takeUntil(kNameEnd))];
    scanner.skipAll();
    if (scanner.atEnd())
        scanner.fail("unclosed <!ATTLIST");

    for (; !scanner.atEnd() && !scanner.accept(">"); scanner.skipAll()) {
        const std::string_view name = scanner.takeUntil(kNameEnd);
        scanner.skipAll();
        types.emplace(name, readAttributeType(scanner));
        scanner.skipAll();
        skipDefault(scanner);
    }
}

} // namespace tonalith
