#include "core/SettingsStore.h"

#include "platform/os/Settings.h"

#include <algorithm>
#include <utility>

namespace tonalith {
namespace {

constexpr std::string_view kGlobalsName = "globals";
constexpr std::size_t kGlobalsCapacity = 8192;
/// Where values that could not be read are kept for the user, since the defaults take their place.
constexpr std::string_view kUnreadableName = "globals.unreadable";

std::optional<JSONNode> parseObject(std::string_view text)
{
    std::optional<JSONNode> document = parseJSON(text);
    return document && document->type == kJSONObject ? std::move(document) : std::nullopt;
}

int intOr(const JSONNode* node, int fallback)
{
    return node != nullptr ? node->valueInt : fallback;
}

/// Whether `stored` names one of the options that `entry` defines. Every reader then sees the same option,
/// and the settings panel shows it. Without a definition any index passes.
bool isOption(const JSONNode* entry, const JSONNode& stored)
{
    const JSONNode* options = entry != nullptr ? getJSONObjectItem(*entry, "values", kJSONArray) : nullptr;
    if (options == nullptr)
        return true;
    return stored.type == kJSONNumber && stored.valueInt >= 0 && stored.valueInt < getJSONArraySize(*options);
}

} // namespace

void SettingsStore::loadSettingsValues()
{
    const std::lock_guard lock(mutex_);
    const std::optional<std::string> text = os::readSetting(kGlobalsName, kGlobalsCapacity);
    values_ = text ? parseObject(*text) : std::nullopt;
    // Kept as they are stored, however long, and whatever a reader would make of their last byte.
    unreadable_ = values_ ? std::nullopt : os::readStoredSetting(kGlobalsName);
}

void SettingsStore::seedSettingsValues(std::string_view defaultsText)
{
    const std::lock_guard lock(mutex_);
    if (!defaults_)
        defaults_ = parseObject(defaultsText);
    if (values_)
        return;

    values_ = createJSONObject();
    if (defaults_) {
        for (const JSONNode& entry : defaults_->children)
            addJSONItemToObject(*values_, entry.key,
                                createJSONNumber(intOr(getJSONObjectItem(entry, "value"), 0)));
    }
    saveSettingsValues();
}

int SettingsStore::getPreference(std::string_view name) const
{
    const std::lock_guard lock(mutex_);
    if (!values_)
        return kNotSeeded;
    const JSONNode* entry = defaults_ ? getJSONObjectItem(*defaults_, name) : nullptr;
    if (const JSONNode* stored = getJSONObjectItem(*values_, name); stored && isOption(entry, *stored))
        return stored->valueInt;
    if (!defaults_)
        return 0;
    return entry != nullptr ? intOr(getJSONObjectItem(*entry, "value"), kNoDefault) : kUnknownPreference;
}

void SettingsStore::setPreference(std::string_view name, int index)
{
    const std::lock_guard lock(mutex_);
    if (!values_)
        return;

    std::vector<JSONNode>& members = values_->children;
    const auto stored = std::find_if(members.begin(), members.end(), [&](const JSONNode& member) {
        return compareJSONKeys(member.key, name) == 0;
    });
    JSONNode number = createJSONNumber(index);
    if (stored != members.end()) {
        number.key = stored->key;
        *stored = std::move(number);
    } else {
        addJSONItemToObject(*values_, name, std::move(number));
    }
    saveSettingsValues();
}

int SettingsStore::preferenceCount() const
{
    const std::lock_guard lock(mutex_);
    return defaults_ ? getJSONArraySize(*defaults_) : 0;
}

std::string SettingsStore::preferenceName(int position) const
{
    const std::lock_guard lock(mutex_);
    const JSONNode* entry = definition(position);
    return entry != nullptr ? entry->key : std::string();
}

int SettingsStore::preferencePage(int position) const
{
    const std::lock_guard lock(mutex_);
    return intOr(definitionMember(position, "page"), 0);
}

int SettingsStore::preferenceOptionCount(int position) const
{
    const std::lock_guard lock(mutex_);
    const JSONNode* options = definitionMember(position, "values");
    return options != nullptr ? getJSONArraySize(*options) : 0;
}

std::string SettingsStore::preferenceOptionText(int position, int option) const
{
    const std::lock_guard lock(mutex_);
    const JSONNode* options = definitionMember(position, "values");
    const JSONNode* text = options != nullptr ? getJSONArrayItem(*options, option) : nullptr;
    return text != nullptr ? text->valueString : std::string();
}

void SettingsStore::saveSettingsValues()
{
    // Values that could not be read are replaced only once they are kept. One copy is enough: the latest
    // holds the settings that the user had last.
    if (unreadable_) {
        if (!os::writeStoredSetting(kUnreadableName, *unreadable_))
            return;
        unreadable_.reset();
    }
    // If this fails the values still hold until the process ends.
    os::writeSetting(kGlobalsName, printJSON(*values_, JSONLayout::compact));
}

const JSONNode* SettingsStore::definition(int position) const
{
    return defaults_ ? getJSONArrayItem(*defaults_, position) : nullptr;
}

const JSONNode* SettingsStore::definitionMember(int position, std::string_view key) const
{
    const JSONNode* entry = definition(position);
    return entry != nullptr ? getJSONObjectItem(*entry, key) : nullptr;
}

SettingsStore& settingsStore()
{
    static SettingsStore store;
    return store;
}

} // namespace tonalith
