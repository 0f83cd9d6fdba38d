#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tonalith {

/// The names of an enumeration's constants and their values, in both directions.
class NameRegistry {
public:
    /// Reads the body of an enumeration: "a=3, b, c". The names point into `enumText`.
    explicit NameRegistry(std::string_view enumText);

    /// -1 for an unknown name. Letter case matters.
    int valueForName(std::string_view name) const;
    /// The first name with that value.
    std::optional<std::string_view> nameForValue(int value) const;

    int size() const { return static_cast<int>(entries_.size()); }
    int valueAt(int position) const { return entries_[position].value; }
    std::string_view nameAt(int position) const { return entries_[position].name; }

private:
    struct Entry {
        std::string_view name;
        int value;
    };

    std::vector<Entry> entries_;
};

/// [any thread] The registry of the tags in core/Tags.h.
const NameRegistry& nameRegistry();

/// [any thread] The tag with that name, or -1.
int registryValueForName(std::string_view name);

} // namespace tonalith
