#pragma once

#include <filesystem>
#include <string_view>

namespace tonalith::os {

/// The folder that holds the running program.
std::filesystem::path programFolder();

/// `name` with the system's extension for modules.
std::filesystem::path moduleFileName(std::string_view name);

/// A module that is loaded for as long as this object lives.
class Module {
public:
    /// Throws `std::runtime_error` with the system's reason.
    explicit Module(const std::filesystem::path& path);
    ~Module();

    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    /// The exported function of that name, or null: `module.find<int(void*)>("name")`.
    template <typename Function>
    Function* find(const char* name) const
    {
        return reinterpret_cast<Function*>(findExport(name));
    }

private:
    using AnyFunction = void (*)();
    AnyFunction findExport(const char* name) const;

    void* handle_;
};

} // namespace tonalith::os
