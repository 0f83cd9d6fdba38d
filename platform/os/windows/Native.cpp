/*
 * Converts text between UTF-8 and UTF-16 and looks up environment variables and the module of this
 * code.
 */
#include "platform/os/windows/Native.h"

namespace tonalith::os {

std::wstring toWide(std::string_view utf8)
{
    const int length = static_cast<int>(utf8.size());
    std::wstring text(length, L'\0');
    // UTF-16 needs no more units than UTF-8 has bytes: four bytes become two units at most.
    text.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, text.data(), length));
    return text;
}

std::string fromWide(std::wstring_view text)
{
    // A single unit takes up to three bytes, and a surrogate pair takes four, less than the six
    // reserved.
    constexpr int kMostBytesPerUnit = 3;
    const int length = static_cast<int>(text.size());
    const int room = kMostBytesPerUnit * length;
    std::string utf8(room, '\0');
    utf8.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), room, nullptr, nullptr));
    return utf8;
}

std::wstring environmentVariable(const wchar_t* name)
{
    // This call counts the terminator and the next does not: "abc" gives 4, then 3. An unset
    // variable gives zero.
    std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), value.size()));
    return value;
}

HINSTANCE thisModule()
{
    // Its address lies within this module, which identifies a library rather than the program that
    // loaded it.
    static const wchar_t anchor = 0;
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       &anchor, &module);
    return module;
}

} // namespace tonalith::os
