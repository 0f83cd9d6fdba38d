#pragma once

#include "editor/framework/Xml.h"
#include "editor/framework/XmlScanner.h"
#include "editor/framework/XmlText.h"

#include <map>
#include <string>
#include <string_view>

namespace tonalith {

/// Reads a processing instruction whose "<?" has been read.
void parseXmlInstruction(XmlScanner& scanner, XmlDocument& document);

/// What a document type declaration tells the reader: entities, and the types of attributes. Declared
/// defaults are checked but never enter an element.
class XmlDoctype {
public:
    /// Reads a declaration whose "<!DOCTYPE" has been read.
    void parseXmlDoctype(XmlScanner& scanner, XmlDocument& document);

    using AttributeTypes = std::map<std::string, XmlTextType, std::less<>>;

    /// The attributes declared for an element.
    const AttributeTypes& attributeTypes(std::string_view element) const;

    XmlEntities& entities() { return entities_; }

private:
    void readSubset(XmlScanner subset, XmlDocument& document);
    void readEntity(XmlScanner& scanner);
    void readAttributeList(XmlScanner& scanner);

    XmlEntities entities_;
    std::map<std::string, AttributeTypes, std::less<>> elements_;
    AttributeTypes noTypes_;
};

} // namespace tonalith
