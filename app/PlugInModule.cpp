/*
 * Loads the module, finds its three entry points, obtains the table of calls and opens the
 * plug-in, in that order; the queries then go through the table. A destructor runs only after a
 * finished constructor, so a module that refused to open is not closed.
 */
#include "app/PlugInModule.h"

#include "app/Failure.h"

namespace tonalith::app {

std::filesystem::path PlugInModule::defaultPath()
{
    return os::programFolder() / os::moduleFileName("Tonalith");
}

PlugInModule::PlugInModule(const std::filesystem::path& path)
    : module_(path), close_(module_.find<WinPlugInCloseProc>("WinPlugInClose"))
{
    auto* open = module_.find<WinPlugInOpenProc>("WinPlugInOpen");
    auto* getCalls = module_.find<GetRoutineDescriptorProc>("_PI_GetRoutineDescriptor");
    if (open && close_ && getCalls)
        calls_ = getCalls(kCallsVersion);
    if (!calls_)
        throw Failure("load", path, "it is no plug-in for this program");
    check(open());
}

PlugInModule::~PlugInModule()
{
    // `module_` is destroyed after this body, so the routine's code is still loaded.
    close_();
}

GroupInfo PlugInModule::group() const
{
    GroupInfo info{};
    check(calls_->describeGroup(&info));
    return info;
}

std::vector<EffectType> PlugInModule::types() const
{
    std::vector<EffectType> types;
    TypeInfo info{};
    // The list's size is the next index, so types are asked for from 0 until the first answer that
    // is not success.
    while (calls_->describeType(static_cast<int>(types.size()), &info) == kNoError)
        types.push_back({*calls_, info});
    return types;
}

EffectType PlugInModule::type(TypeKind kind, int channels) const
{
    for (const EffectType& type : types()) {
        if (type.info.kind == kind && channelCountOfFormat(type.info.inputFormat) == channels)
            return type;
    }
    throw Failure("the plug-in has no type for " + std::to_string(channels) + " channels");
}

} // namespace tonalith::app
