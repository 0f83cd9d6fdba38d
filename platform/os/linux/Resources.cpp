#include "platform/os/Resources.h"

#include <algorithm>

namespace tonalith::os {

struct ResourceEntry {
    const char* name;
    const char* type;
    const char* begin;
    const char* end;
};

/// Laid out by ResourceTable.cpp.in: names in capitals, and a null name at the end. Hidden, so that each
/// module sees its own, and weak, so that it may have none.
extern "C" [[gnu::weak, gnu::visibility("hidden")]] const ResourceEntry tonalithResources[];

namespace {

bool matches(std::string_view wanted, std::string_view capitals)
{
    return std::equal(wanted.begin(), wanted.end(), capitals.begin(), capitals.end(),
                      [](char letter, char capital) {
                          return capital == (letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
                      });
}

} // namespace

std::optional<std::string_view> findResource(std::string_view name, std::string_view type)
{
    for (const ResourceEntry* entry = tonalithResources; entry && entry->name; ++entry) {
        if (matches(name, entry->name) && matches(type, entry->type))
            return std::string_view(entry->begin, entry->end);
    }
    return std::nullopt;
}

} // namespace tonalith::os
