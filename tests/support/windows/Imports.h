#pragma once

// The test program, and each module that it loads, can be made to call a stand-in where they would call the
// system. So the DLL under test is the one that ships, with no seam for tests in it.

namespace tonalith::test {

using AnyFunction = void (*)();

/// Redirects the imports of that name, and answers the system's own function.
AnyFunction redirectImport(const wchar_t* library, const char* name, AnyFunction standIn);

template <typename Function>
Function* redirect(const wchar_t* library, const char* name, Function* standIn)
{
    return reinterpret_cast<Function*>(redirectImport(library, name, reinterpret_cast<AnyFunction>(standIn)));
}

} // namespace tonalith::test
