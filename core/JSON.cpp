/*
 * Builds JSON trees by value and looks up their parts. The add functions move an item to the end
 * of its parent's children, and the lookups answer pointers into that same vector, so a later
 * addition to the parent may leave such a pointer dangling.
 */
#include "core/JSON.h"

#include "core/Numbers.h"

#include <algorithm>
#include <utility>

namespace tonalith {
namespace {

/// 0 past the end.
int smallLetterAt(std::string_view text, std::size_t position)
{
    // Bytes are read as unsigned, so those of UTF-8 letters sort after ASCII and cannot go
    // negative.
    const int byte = position < text.size() ? static_cast<unsigned char>(text[position]) : 0;
    return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}

} // namespace

JSONNode createJSONObject()
{
    return {.type = kJSONObject};
}

JSONNode createJSONArray()
{
    return {.type = kJSONArray};
}

JSONNode createJSONString(std::string_view text)
{
    return {.type = kJSONString, .valueString = std::string(text)};
}

JSONNode createJSONNumber(double value)
{
    // Both fields are set together because the writer compares them to choose how to print the
    // number.
    return {.type = kJSONNumber, .valueDouble = value, .valueInt = truncateToInt(value)};
}

JSONNode createJSONBool(bool value)
{
    return {.type = value ? kJSONTrue : kJSONFalse, .valueInt = value ? 1 : 0};
}

void addJSONItemToObject(JSONNode& object, std::string_view key, JSONNode item)
{
    item.key = key;
    object.children.push_back(std::move(item));
}

void addJSONItemToArray(JSONNode& array, JSONNode item)
{
    array.children.push_back(std::move(item));
}

int compareJSONKeys(std::string_view a, std::string_view b)
{
    // Runs to the end of the longer name, where the shorter one reads as 0: "ab" against "abc"
    // gives 0 - 99, so "ab" comes first.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (const int difference = smallLetterAt(a, i) - smallLetterAt(b, i); difference != 0)
            return difference;
    }
    return 0;
}

const JSONNode* getJSONObjectItem(const JSONNode& object, std::string_view key)
{
    if (object.type == kJSONObject) {
        for (const JSONNode& member : object.children) {
            if (compareJSONKeys(member.key, key) == 0)
                return &member;
        }
    }
    return nullptr;
}

const JSONNode* getJSONObjectItem(const JSONNode& object, std::string_view key, JSONType type)
{
    const JSONNode* member = getJSONObjectItem(object, key);
    // True and false are types of their own, so asking for kJSONTrue answers null for a member
    // that is false.
    return member != nullptr && member->type == type ? member : nullptr;
}

int getJSONArraySize(const JSONNode& array)
{
    return static_cast<int>(array.children.size());
}

const JSONNode* getJSONArrayItem(const JSONNode& array, int position)
{
    return position >= 0 && position < getJSONArraySize(array) ? &array.children[position] : nullptr;
}

} // namespace tonalith
