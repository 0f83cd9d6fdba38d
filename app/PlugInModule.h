#pragma once

#include "platform/os/Module.h"
#include "platform/workstation/Calls.h"

#include <filesystem>
#include <vector>

namespace tonalith::app {

/// One of the plug-in's effect types, with the way to reach it.
struct EffectType {
    const PlugInCalls& calls;
    TypeInfo info;
};

/// [window thread] The plug-in's module, loaded and open. It must outlive its instances.
class PlugInModule {
public:
    /// The module beside the running program.
    static std::filesystem::path defaultPath();

    /// Throws when the file is missing, is no plug-in or does not open.
    explicit PlugInModule(const std::filesystem::path& path = defaultPath());
    ~PlugInModule();

    const PlugInCalls& calls() const noexcept { return *calls_; }
    GroupInfo group() const;
    std::vector<EffectType> types() const;

    /// The first type of that kind with that many channels. Throws when there is none.
    EffectType type(TypeKind kind, int channels) const;

private:
    os::Module module_;
    const PlugInCalls* calls_ = nullptr;
    WinPlugInCloseProc* close_ = nullptr;
};

} // namespace tonalith::app
