#include "platform/workstation/CEffectGroup.h"

#include "platform/workstation/CDAEError.h"

#include <algorithm>

namespace tonalith {

const TypeInfo& CEffectGroup::describeType(int index) const
{
    if (index < 0 || index >= std::ssize(types_))
        throw CDAEError(kErrNotFound);
    return types_[index].info;
}

CEffectProcess& CEffectGroup::createProcess(const ProcessSetup& setup)
{
    const auto type = std::find_if(types_.begin(), types_.end(),
                                   [&](const CEffectType& each) { return each.info.code == setup.typeCode; });
    if (type == types_.end())
        throw CDAEError(kErrNotFound);
    auto process = type->createProcess();
    process->initialize(type->info, setup);
    return *processes_.emplace_back(std::move(process));
}

void CEffectGroup::destroyProcess(const CEffectProcess* process)
{
    std::erase_if(processes_, [process](const auto& each) { return each.get() == process; });
}

} // namespace tonalith
