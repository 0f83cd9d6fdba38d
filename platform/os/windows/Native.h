#pragma once

#include "platform/os/Window.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <system_error>

// Between the interface's types and the system's, for the files of this folder.

namespace tonalith::os {

constexpr DWORD kLongestPath = 32768;

std::wstring toWide(std::string_view utf8);
std::string fromWide(std::wstring_view text);

/// Empty if it is not set.
std::wstring environmentVariable(const wchar_t* name);

/// The module or program that this code is part of.
HINSTANCE thisModule();

inline std::error_code lastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

inline HWND native(WindowHandle window)
{
    return reinterpret_cast<HWND>(window);
}

inline WindowHandle handleOf(HWND window)
{
    return reinterpret_cast<WindowHandle>(window);
}

inline RECT native(const Rect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

inline Rect rectOf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

} // namespace tonalith::os
