#include "platform/os/Settings.h"

#include "platform/os/windows/Native.h"

namespace tonalith::os {

namespace {

constexpr const wchar_t* kKeyPath = L"SOFTWARE\\Quorvane\\Tonalith";

/// The value's type and bytes, read raw: the system would make a text of a string end in a zero.
std::optional<StoredSetting> queryValue(HKEY key, const std::wstring& name)
{
    // The value may grow between asking for its size and reading it.
    for (;;) {
        DWORD kind = 0;
        DWORD size = 0;
        if (RegQueryValueExW(key, name.c_str(), nullptr, &kind, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        StoredSetting value{std::string(size, '\0'), kind};
        const LSTATUS status = RegQueryValueExW(key, name.c_str(), nullptr, &kind,
                                                reinterpret_cast<BYTE*>(value.bytes.data()), &size);
        if (status == ERROR_SUCCESS) {
            value.bytes.resize(size);
            value.kind = kind;
            return value;
        }
        if (status != ERROR_MORE_DATA)
            return std::nullopt;
    }
}

/// A text of nothing but its terminating zero is as empty as no bytes at all: readSetting() finds nothing in
/// either.
bool holdsNothing(const StoredSetting& value)
{
    return value.bytes.find_first_not_of('\0') == std::string::npos &&
           (value.bytes.empty() || value.kind == REG_SZ);
}

} // namespace

std::optional<std::string> readSetting(std::string_view name, std::size_t capacity)
{
    std::wstring value(capacity, L'\0');
    DWORD bytes = capacity * sizeof(wchar_t);
    if (RegGetValueW(HKEY_CURRENT_USER, kKeyPath, toWide(name).c_str(), RRF_RT_REG_SZ, nullptr, value.data(),
                     &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    std::string text = fromWide(value.c_str());
    if (text.empty() || text.size() >= capacity)
        return std::nullopt;
    return text;
}

bool writeSetting(std::string_view name, std::string_view text)
{
    const std::wstring value = toWide(text);
    const DWORD bytes = (value.size() + 1) * sizeof(wchar_t);
    return RegSetKeyValueW(HKEY_CURRENT_USER, kKeyPath, toWide(name).c_str(), REG_SZ, value.c_str(), bytes) ==
           ERROR_SUCCESS;
}

std::optional<StoredSetting> readStoredSetting(std::string_view name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<StoredSetting> value = queryValue(key, toWide(name));
    RegCloseKey(key);
    return value && !holdsNothing(*value) ? value : std::nullopt;
}

bool writeStoredSetting(std::string_view name, const StoredSetting& value)
{
    return RegSetKeyValueW(HKEY_CURRENT_USER, kKeyPath, toWide(name).c_str(), value.kind, value.bytes.data(),
                           static_cast<DWORD>(value.bytes.size())) == ERROR_SUCCESS;
}

std::filesystem::path defaultBankFolder(std::string_view vendor, std::string_view product)
{
    // On 64-bit Windows, "ProgramFiles" would lead a 32-bit process to the folder marked "(x86)".
    const std::wstring moved = environmentVariable(L"ProgramW6432");
    return std::filesystem::path(moved.empty() ? L"C:\\Program Files" : moved) / toWide(vendor) /
           toWide(product);
}

} // namespace tonalith::os
