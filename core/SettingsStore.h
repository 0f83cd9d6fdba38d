#pragma once

#include "core/JSON.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace tonalith {

/// The user's preferences: for each name, an index into that preference's option texts. Names match in any
/// letter case. Any thread but the audio thread may call.
class SettingsStore {
public:
    /// What getPreference() answers when it has no index to give.
    static constexpr int kNotSeeded = -1;
    static constexpr int kUnknownPreference = -2;
    static constexpr int kNoDefault = -3;

    /// Starts with the stored values, if there are any.
    SettingsStore() { loadSettingsValues(); }

    /// Replaces the values by the stored ones. Anything but a JSON object counts as nothing stored, and is
    /// kept under a name of its own before it is first replaced.
    void loadSettingsValues();

    /// Takes the definitions, unless it has them already. Without values, it stores their defaults.
    void seedSettingsValues(std::string_view defaultsText);

    /// The stored index, else the default, which also stands in for a stored index that is not one of the
    /// options. Without definitions the stored index may be any.
    int getPreference(std::string_view name) const;
    /// Stores the index at once, in what is stored at that moment, so that what another process stored
    /// stays, and takes that over. Each instance follows when it next applies its preferences.
    void setPreference(std::string_view name, int index);

    /// The definitions by position. What is missing reads as 0 or as an empty text.
    int preferenceCount() const;
    std::string preferenceName(int position) const;
    int preferencePage(int position) const;
    int preferenceOptionCount(int position) const;
    std::string preferenceOptionText(int position, int option) const;

private:
    enum class StoredValues { readable, unreadable };

    /// [other processes locked out] Replaces what is stored by the values.
    void saveSettingsValues(StoredValues replaced);
    const JSONNode* definition(int position) const;
    const JSONNode* definitionMember(int position, std::string_view key) const;

    mutable std::mutex mutex_;
    std::optional<JSONNode> values_;
    std::optional<JSONNode> defaults_;
};

/// The store that every instance in the process shares. The first core seeds it.
SettingsStore& settingsStore();

} // namespace tonalith
