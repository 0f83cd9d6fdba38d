#pragma once

#include <windows.h>

// The test program, and each module that it loads, can be made to call a stand-in where they would call the
// system. So the DLL under test is the one that ships, with no seam for tests in it.

namespace tonalith::test {

template <typename T>
T* inImage(HMODULE module, DWORD offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

/// One of the tables that a loaded module's header lists.
template <typename T>
T* imageTable(HMODULE module, int entry)
{
    const auto& headers = *inImage<IMAGE_NT_HEADERS>(module, inImage<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    return inImage<T>(module, headers.OptionalHeader.DataDirectory[entry].VirtualAddress);
}

using AnyFunction = void (*)();

/// Redirects the imports of that name, and answers the system's own function.
AnyFunction redirectImport(const wchar_t* library, const char* name, AnyFunction standIn);

template <typename Function>
Function* redirect(const wchar_t* library, const char* name, Function* standIn)
{
    return reinterpret_cast<Function*>(redirectImport(library, name, reinterpret_cast<AnyFunction>(standIn)));
}

} // namespace tonalith::test
