/*
 * Loads a library for the lifetime of a Module object, finds its exports, and names the running
 * program's folder.
 */
#include "platform/os/Module.h"

#include "platform/os/Files.h"
#include "platform/os/windows/Native.h"

namespace tonalith::os {

namespace fs = std::filesystem;

namespace {

/// Keeps the loader from searching its own folders. `fs::absolute` would take a network path for a local one.
std::wstring fullPath(const fs::path& path)
{
    std::wstring full(kLongestPath, L'\0');
    // The result is the length without the terminator, or zero on failure, which leaves an empty
    // path.
    full.resize(GetFullPathNameW(path.c_str(), kLongestPath, full.data(), nullptr));
    return full;
}

} // namespace

fs::path programFolder()
{
    std::wstring file(kLongestPath, L'\0');
    // The null handle means the process's program, even if this code runs inside a library.
    file.resize(GetModuleFileNameW(nullptr, file.data(), kLongestPath));
    return fs::path(file).parent_path();
}

fs::path moduleFileName(std::string_view name)
{
    return toWide(name) + L".dll";
}

Module::Module(const fs::path& path) : handle_(LoadLibraryW(fullPath(path).c_str()))
{
    if (!handle_) {
        // Read first, because the conversion in toUtf8() may change the last error.
        const std::error_code error = lastError();
        throw std::system_error(error, toUtf8(path));
    }
}

Module::~Module()
{
    // Functions obtained from findExport() must not be called after this.
    FreeLibrary(static_cast<HMODULE>(handle_));
}

Module::AnyFunction Module::findExport(const char* name) const
{
    return reinterpret_cast<AnyFunction>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

} // namespace tonalith::os
