#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonalith {

enum JSONType { kJSONFalse, kJSONTrue, kJSONNull, kJSONNumber, kJSONString, kJSONArray, kJSONObject };

/// A JSON value with everything under it. The fields that its type does not use are empty or 0.
struct JSONNode {
    JSONType type = kJSONNull;
    std::string key = {};                ///< The name of an object's member.
    std::string valueString = {};        ///< UTF-8.
    double valueDouble = 0;              ///< A number.
    std::int32_t valueInt = 0;           ///< A number rounded towards zero and limited; 1 for true.
    std::vector<JSONNode> children = {}; ///< Elements or members in order. Names may repeat.
};

JSONNode createJSONObject();
JSONNode createJSONArray();
JSONNode createJSONString(std::string_view text);
JSONNode createJSONNumber(double value);
JSONNode createJSONBool(bool value);

void addJSONItemToObject(JSONNode& object, std::string_view key, JSONNode item);
void addJSONItemToArray(JSONNode& array, JSONNode item);

/// 0 when the names are the same but for the case of ASCII letters; otherwise the sign gives their order.
int compareJSONKeys(std::string_view a, std::string_view b);

/// The first member of that name in any letter case. Null when there is none, or `object` is no object.
const JSONNode* getJSONObjectItem(const JSONNode& object, std::string_view key);
/// The same, but null as well when the member is of another type.
const JSONNode* getJSONObjectItem(const JSONNode& object, std::string_view key, JSONType type);

int getJSONArraySize(const JSONNode& array);
/// Null past either end.
const JSONNode* getJSONArrayItem(const JSONNode& array, int position);

/// Bounds on what a hostile text can make the reader use of the stack and the heap.
inline constexpr int kMaxJSONDepth = 64;
inline constexpr int kMaxJSONNodes = 100'000;

/// The first value in `text`, which ends at its first zero byte at the latest. Nothing when it is malformed
/// or beyond the bounds.
std::optional<JSONNode> parseJSON(std::string_view text);

enum class JSONLayout {
    compact,
    formatted, ///< A line for each member, indented with tabs.
};

/// Fractions keep six decimals. A number that is not finite is printed as null.
std::string printJSON(const JSONNode& node, JSONLayout layout);

} // namespace tonalith
