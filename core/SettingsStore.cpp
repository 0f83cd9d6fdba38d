#include "core/SettingsStore.h"

#include "platform/os/Settings.h"

#include <algorithm>
#include <utility>

namespace tonalith {
namespace {

constexpr std::string_view kGlobalsName = "globals";
constexpr std::size_t kGlobalsCapacity = 8192;

/// Where values that could not be read are kept for the user, since others take their place: the first copy,
/// then "globals.unreadable.2" and so on, so that none is ever replaced.
std::string unreadableCopyName(int copy)
{
    constexpr std::string_view kFirst = "globals.unreadable";
    return copy == 1 ? std::string(kFirst) : std::string(kFirst) + '.' + std::to_string(copy);
}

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

/// Sets the member of that name in its place, or else appends it.
void setIndex(JSONNode& values, std::string_view name, int index)
{
    std::vector<JSONNode>& members = values.children;
    const auto stored = std::find_if(members.begin(), members.end(), [&](const JSONNode& member) {
        return compareJSONKeys(member.key, name) == 0;
    });
    JSONNode number = createJSONNumber(index);
    if (stored != members.end()) {
        number.key = stored->key;
        *stored = std::move(number);
    } else {
        addJSONItemToObject(values, name, std::move(number));
    }
}

/// Anything but a JSON object that fits counts as nothing stored.
std::optional<JSONNode> readStoredValues()
{
    const std::optional<std::string> text = os::readSetting(kGlobalsName, kGlobalsCapacity);
    return text ? parseObject(*text) : std::nullopt;
}

/// Keeps the stored values, which could not be read, under the first name that no copy has. Answers false if
/// they could not be kept, and must therefore stay where they are.
bool keepUnreadableValues()
{
    os::Keeping keeping = os::Keeping::nameTaken;
    for (int copy = 1; keeping == os::Keeping::nameTaken; ++copy)
        keeping = os::keepSetting(kGlobalsName, unreadableCopyName(copy));
    return keeping != os::Keeping::failed;
}

} // namespace

void SettingsStore::loadSettingsValues()
{
    const std::lock_guard lock(mutex_);
    values_ = readStoredValues();
}

void SettingsStore::seedSettingsValues(std::string_view defaultsText)
{
    const std::lock_guard lock(mutex_);
    if (!defaults_)
        defaults_ = parseObject(defaultsText);
    if (values_)
        return;

    const os::SettingsLock otherProcessesWait;
    // Another process may have stored them since.
    values_ = readStoredValues();
    if (values_)
        return;
    values_ = createJSONObject();
    if (defaults_) {
        for (const JSONNode& entry : defaults_->children)
            addJSONItemToObject(*values_, entry.key,
                                createJSONNumber(intOr(getJSONObjectItem(entry, "value"), 0)));
    }
    saveSettingsValues(StoredValues::unreadable);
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

    // Only this one setting changes: whatever another process has stored stays.
    const os::SettingsLock otherProcessesWait;
    std::optional<JSONNode> stored = readStoredValues();
    const StoredValues replaced = stored ? StoredValues::readable : StoredValues::unreadable;
    if (stored)
        values_ = std::move(stored);
    setIndex(*values_, name, index);
    saveSettingsValues(replaced);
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

void SettingsStore::saveSettingsValues(StoredValues replaced)
{
    if (replaced == StoredValues::unreadable && !keepUnreadableValues())
        return;
    // If this fails the values still hold until the process ends.
    os::writeSetting(kGlobalsName, printJSON(*values_, JSONLayout::compact),
                     replaced == StoredValues::unreadable ? os::Replacing::unreadableValue
                                                          : os::Replacing::readableValue);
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
