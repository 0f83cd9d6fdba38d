#include "editor/framework/XmlText.h"

#include "platform/os/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace tonalith {
namespace {

constexpr std::size_t kEntityAllowance = 1 << 20;
constexpr int kMaxEntityDepth = 32;
constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

constexpr std::array<std::pair<std::string_view, char>, 5> kPredefinedEntities{
    {{"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}}};

bool takeCharacterReference(XmlScanner& scanner, std::string& decoded)
{
    XmlScanner ahead = scanner;
    if (!ahead.accept("&#"))
        return false;
    const int base = ahead.accept("x") ? 16 : 10;
    const std::string_view digits = ahead.rest();
    std::uint32_t code = 0;
    ahead.take(std::from_chars(digits.data(), digits.data() + digits.size(), code, base).ptr - digits.data());
    if (code == 0 || code > kLastCodePoint || !ahead.accept(";"))
        return false;
    decoded += os::encodeUtf8(code);
    scanner = ahead;
    return true;
}

bool takePredefinedEntity(XmlScanner& scanner, std::string& decoded)
{
    for (const auto& [reference, character] : kPredefinedEntities) {
        if (scanner.accept(reference)) {
            decoded += character;
            return true;
        }
    }
    return false;
}

std::string withLineFeeds(std::string_view text)
{
    XmlScanner scanner(text);
    std::string result(scanner.takeUntil("\r"));
    while (scanner.accept("\r")) {
        scanner.accept("\n");
        result += '\n';
        result += scanner.takeUntil("\r");
    }
    return result;
}

std::string withSingleSpaces(std::string_view text)
{
    XmlScanner scanner(text);
    std::string result;
    for (scanner.skipAll(); !scanner.atEnd(); scanner.skipAll()) {
        if (!result.empty())
            result += ' ';
        result += scanner.takeUntil(kXmlSpace);
    }
    return result;
}

} // namespace

std::string utf16ToUtf8(std::string_view text)
{
    const std::size_t high = text.starts_with('\xFE') ? 0 : 1;
    const auto unitAt = [&](std::size_t i) -> std::uint32_t {
        return static_cast<std::uint8_t>(text[i + high]) << 8 | static_cast<std::uint8_t>(text[i + 1 - high]);
    };

    std::string result;
    for (std::size_t i = 2; i + 1 < text.size(); i += 2) {
        std::uint32_t code = unitAt(i);
        if ((code & 0xFC00) == 0xD800 && i + 3 < text.size()) {
            i += 2;
            code = ((code & 0x3FF) << 10 | (unitAt(i) & 0x3FF)) + 0x10000;
        }
        result += os::encodeUtf8(code);
    }
    return result;
}

const std::pair<const std::string, std::string>* XmlEntities::Table::takeReference(XmlScanner& scanner) const
{
    XmlScanner ahead = scanner;
    if (!ahead.accept({&sign, 1}))
        return nullptr;
    // Stopping at the next sign keeps a text full of signs linear.
    const auto entity = values.find(ahead.takeUntil(";&%"));
    if (entity == values.end() || !ahead.accept(";"))
        return nullptr;
    scanner = ahead;
    return &*entity;
}

void XmlEntities::declare(std::string_view name, std::string_view value, bool parameter)
{
    Table& table = parameter ? parameters_ : general_;
    std::string decoded = decodeXmlText(value, XmlTextType::entityValue);
    if (checkEntityCycle(name, decoded, table, 0))
        throw XmlError{position_, "circular entity declaration &" + std::string(name) + ';'};
    table.values.emplace(name, std::move(decoded));
}

std::string XmlEntities::decodeXmlText(std::string_view text, XmlTextType type)
{
    position_ = text.data();
    if (type == XmlTextType::characterData)
        return withLineFeeds(text);

    std::string decoded;
    expand(withLineFeeds(text), type == XmlTextType::entityValue ? parameters_ : general_, 0, decoded);
    if (type == XmlTextType::tokens)
        return withSingleSpaces(decoded);
    if (type == XmlTextType::attribute) {
        const auto isSpace = [](char c) { return kXmlSpace.find(c) != std::string_view::npos; };
        std::replace_if(decoded.begin(), decoded.end(), isSpace, ' ');
    }
    return decoded;
}

void XmlEntities::expand(std::string_view text, const Table& table, int depth, std::string& decoded)
{
    XmlScanner scanner(text);
    for (decoded += scanner.takeUntil("&%"); !scanner.atEnd(); decoded += scanner.takeUntil("&%")) {
        if (takeCharacterReference(scanner, decoded))
            continue;
        if (&table == &general_ && takePredefinedEntity(scanner, decoded))
            continue;
        if (const auto* entity = table.takeReference(scanner)) {
            spend(entity->second.size(), depth);
            expand(entity->second, table, depth + 1, decoded);
        } else {
            decoded += scanner.take(1);
        }
    }
}

bool XmlEntities::checkEntityCycle(std::string_view name, std::string_view value, const Table& table,
                                   int depth)
{
    XmlScanner scanner(value);
    for (scanner.takeUntil("&%"); !scanner.atEnd(); scanner.takeUntil("&%")) {
        XmlScanner ahead = scanner;
        if (ahead.accept({&table.sign, 1}) && ahead.takeUntil(";&%") == name && ahead.accept(";"))
            return true;
        if (const auto* entity = table.takeReference(scanner)) {
            spend(entity->second.size(), depth);
            if (checkEntityCycle(name, entity->second, table, depth + 1))
                return true;
        } else {
            scanner.take(1);
        }
    }
    return false;
}

void XmlEntities::spend(std::size_t length, int depth)
{
    spent_ += length;
    if (spent_ > kEntityAllowance || depth >= kMaxEntityDepth)
        throw XmlError{position_, "entities expand too far"};
}

} // namespace tonalith
