#include "platform/os/Module.h"

#include "platform/os/Files.h"
#include "platform/os/windows/Native.h"

namespace tonalith::os {

namespace fs = std::filesystem;

fs::path programFolder()
{
    constexpr DWORD kLongestPath = 32768;
    std::wstring file(kLongestPath, L'\0');
    file.resize(GetModuleFileNameW(nullptr, file.data(), kLongestPath));
    return fs::path(file).parent_path();
}

fs::path moduleFileName(std::string_view name)
{
    return toWide(name) + L".dll";
}

// An absolute path keeps the loader from searching its own folders.
Module::Module(const fs::path& path) : handle_(LoadLibraryW(fs::absolute(path).make_preferred().c_str()))
{
    if (!handle_) {
        const std::error_code error = lastError();
        throw std::system_error(error, toUtf8(path));
    }
}

Module::~Module()
{
    FreeLibrary(static_cast<HMODULE>(handle_));
}

Module::AnyFunction Module::findExport(const char* name) const
{
    return reinterpret_cast<AnyFunction>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

} // namespace tonalith::os
