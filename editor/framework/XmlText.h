#pragma once

#include "editor/framework/XmlScanner.h"

#include <map>
#include <string>
#include <string_view>

namespace tonalith {

/// Converts a text that begins with a UTF-16 byte-order mark of either order.
std::string utf16ToUtf8(std::string_view text);

/// Where a text stands, which decides how it is decoded.
enum class XmlTextType {
    content,       ///< references are replaced
    attribute,     ///< also, white space becomes spaces
    tokens,        ///< also, runs of spaces shrink to one and the ends are trimmed
    characterData, ///< only line ends change
    entityValue,   ///< character references and parameter entities are replaced
};

/// A document's entities, and the decoding of the texts that refer to them.
///
/// Entities that refer to entities can grow without bound, so a document has an allowance for them;
/// spending it is an `XmlError`.
class XmlEntities {
public:
    /// `parameter` chooses the table of parameter entities. The first declaration of a name holds.
    void declare(std::string_view name, std::string_view value, bool parameter);

    /// `text` is a piece of the document.
    std::string decodeXmlText(std::string_view text, XmlTextType type);

private:
    struct Table {
        char sign;
        std::map<std::string, std::string, std::less<>> values;

        /// The entity whose name and semicolon come next, which are then passed over.
        const std::pair<const std::string, std::string>* takeReference(XmlScanner& scanner) const;
    };

    void expand(std::string_view text, const Table& table, int depth, std::string& decoded);
    bool checkEntityCycle(std::string_view name, std::string_view value, const Table& table, int depth);
    void spend(std::size_t length, int depth);

    Table general_{'&', {}};
    Table parameters_{'%', {}};
    std::size_t spent_ = 0;
    const char* position_ = nullptr; ///< Of the text being decoded, for an error's line number.
};

} // namespace tonalith
