#include "platform/os/Settings.h"

#include "platform/os/windows/Native.h"

namespace tonalith::os {

namespace {

constexpr const wchar_t* kKeyPath = L"SOFTWARE\\Quorvane\\Tonalith";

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

std::filesystem::path defaultBankFolder(std::string_view vendor, std::string_view product)
{
    // On 64-bit Windows, "ProgramFiles" would lead a 32-bit process to the folder marked "(x86)".
    const std::wstring moved = environmentVariable(L"ProgramW6432");
    return std::filesystem::path(moved.empty() ? L"C:\\Program Files" : moved) / toWide(vendor) /
           toWide(product);
}

} // namespace tonalith::os
