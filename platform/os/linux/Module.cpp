/*
 * Loads shared objects with the dynamic loader, and finds the program's folder through the
 * system's link to the running executable.
 */
#include "platform/os/Module.h"

#include <dlfcn.h>

#include <stdexcept>

namespace tonalith::os {

namespace fs = std::filesystem;

fs::path programFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path moduleFileName(std::string_view name)
{
    return std::string(name) + ".so";
}

// An absolute path keeps the loader from searching its own folders.
Module::Module(const fs::path& path) : handle_(dlopen(fs::absolute(path).c_str(), RTLD_NOW | RTLD_LOCAL))
{
    // Throwing here means the destructor never runs, so `dlclose` is not given a null handle.
    if (!handle_)
        throw std::runtime_error(dlerror());
}

Module::~Module()
{
    dlclose(handle_);
}

Module::AnyFunction Module::findExport(const char* name) const
{
    return reinterpret_cast<AnyFunction>(dlsym(handle_, name));
}

} // namespace tonalith::os
