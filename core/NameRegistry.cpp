/*
 * Turns the text of an enumeration into a list of names and values, and answers lookups by
 * scanning that list from the front. The entries are views of the text, which must outlive the
 * registry. The shared registry is built from kTagEnumText on first use.
 */
#include "core/NameRegistry.h"

#include "core/Numbers.h"
#include "core/Tags.h"

#include <algorithm>

namespace tonalith {
namespace {

std::string_view firstWord(std::string_view text)
{
    const auto isBlank = [](unsigned char character) { return character <= ' '; };
    const auto start = std::find_if_not(text.begin(), text.end(), isBlank);
    return {start, std::find_if(start, text.end(), isBlank)};
}

} // namespace

NameRegistry::NameRegistry(std::string_view enumText)
{
    // An item without a value gets the one before it plus 1: "a=3, b, c" gives 3, 4 and 5.
    for (int value = 0; !enumText.empty(); ++value) {
        const std::string_view item = enumText.substr(0, enumText.find(','));
        // The last item has no comma after it, and removing more than is left would be undefined.
        enumText.remove_prefix(std::min(item.size() + 1, enumText.size()));

        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos)
            value = truncateToInt(readNumber(item.substr(equals + 1)).value_or(0));
        entries_.push_back({firstWord(item.substr(0, equals)), value});
    }
}

int NameRegistry::valueForName(std::string_view name) const
{
    for (const Entry& entry : entries_) {
        if (entry.name == name)
            return entry.value;
    }
    return -1;
}

std::optional<std::string_view> NameRegistry::nameForValue(int value) const
{
    for (const Entry& entry : entries_) {
        if (entry.value == value)
            return entry.name;
    }
    return std::nullopt;
}

const NameRegistry& nameRegistry()
{
    static const NameRegistry registry(kTagEnumText);
    return registry;
}

int registryValueForName(std::string_view name)
{
    return nameRegistry().valueForName(name);
}

} // namespace tonalith
