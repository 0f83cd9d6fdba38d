#include "platform/os/Settings.h"

#include "platform/os/windows/Native.h"

namespace tonalith::os {

namespace {

constexpr const wchar_t* kKeyPath = L"SOFTWARE\\Quorvane\\Tonalith";
/// Every process of the user that changes the settings takes this mutex first.
constexpr const wchar_t* kLockName = L"Quorvane Tonalith settings";

/// A value as the registry stores it, whatever it holds.
struct StoredValue {
    std::string bytes;
    DWORD kind = REG_NONE;
};

/// The value's type and bytes, read raw: the system would make a text of a string end in a zero.
std::optional<StoredValue> queryValue(HKEY key, const std::wstring& name)
{
    // The value may grow between asking for its size and reading it.
    for (;;) {
        DWORD kind = 0;
        DWORD size = 0;
        if (RegQueryValueExW(key, name.c_str(), nullptr, &kind, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        StoredValue value{std::string(size, '\0'), kind};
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
bool holdsNothing(const StoredValue& value)
{
    return value.bytes.find_first_not_of('\0') == std::string::npos &&
           (value.bytes.empty() || value.kind == REG_SZ);
}

/// The registry cannot give a value a second name, so the copy is read and written: a value of the registry
/// is small enough to be held.
Keeping copyValue(HKEY key, const std::wstring& name, const std::wstring& copyName)
{
    const std::optional<StoredValue> value = queryValue(key, name);
    if (!value || holdsNothing(*value))
        return Keeping::nothingToKeep;
    switch (RegQueryValueExW(key, copyName.c_str(), nullptr, nullptr, nullptr, nullptr)) {
    case ERROR_SUCCESS:
        return Keeping::nameTaken;
    case ERROR_FILE_NOT_FOUND:
        break;
    default:
        return Keeping::failed;
    }
    return RegSetValueExW(key, copyName.c_str(), 0, value->kind,
                          reinterpret_cast<const BYTE*>(value->bytes.data()),
                          static_cast<DWORD>(value->bytes.size())) == ERROR_SUCCESS
               ? Keeping::kept
               : Keeping::failed;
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

// A registry value has no protection of its own.
bool writeSetting(std::string_view name, std::string_view text, Replacing /*replacing*/)
{
    const std::wstring value = toWide(text);
    const DWORD bytes = (value.size() + 1) * sizeof(wchar_t);
    return RegSetKeyValueW(HKEY_CURRENT_USER, kKeyPath, toWide(name).c_str(), REG_SZ, value.c_str(), bytes) ==
           ERROR_SUCCESS;
}

Keeping keepSetting(std::string_view name, std::string_view copyName)
{
    HKEY key = nullptr;
    if (const LSTATUS status =
            RegOpenKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key);
        status != ERROR_SUCCESS)
        return status == ERROR_FILE_NOT_FOUND ? Keeping::nothingToKeep : Keeping::failed;
    const Keeping keeping = copyValue(key, toWide(name), toWide(copyName));
    RegCloseKey(key);
    return keeping;
}

// An abandoned mutex is taken too: the process that held it has ended.
SettingsLock::SettingsLock()
    : handle_(reinterpret_cast<std::intptr_t>(CreateMutexW(nullptr, FALSE, kLockName)))
{
    if (handle_ != 0)
        WaitForSingleObject(reinterpret_cast<HANDLE>(handle_), INFINITE);
}

SettingsLock::~SettingsLock()
{
    if (handle_ != 0) {
        ReleaseMutex(reinterpret_cast<HANDLE>(handle_));
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
    }
}

std::filesystem::path defaultBankFolder(std::string_view vendor, std::string_view product)
{
    // On 64-bit Windows, "ProgramFiles" would lead a 32-bit process to the folder marked "(x86)".
    const std::wstring moved = environmentVariable(L"ProgramW6432");
    return std::filesystem::path(moved.empty() ? L"C:\\Program Files" : moved) / toWide(vendor) /
           toWide(product);
}

} // namespace tonalith::os
