#include "platform/workstation/CEffectProcess.h"

#include "platform/workstation/CDAEError.h"

#include <utility>

namespace tonalith {

void CEffectProcess::initialize(const TypeInfo& type, const ProcessSetup& setup)
{
    inputCount_ = channelCountOfFormat(type.inputFormat);
    outputCount_ = channelCountOfFormat(type.outputFormat);
    connect(setup);
    effectInit();
}

ProcessInfo CEffectProcess::describe() const
{
    return {getControlCount(), static_cast<int>(getMeters().size()), getMasterBypassControl(), chunkId_,
            chunkName_.c_str()};
}

void CEffectProcess::addChunk(std::int32_t id, std::string name)
{
    chunkId_ = id;
    chunkName_ = std::move(name);
}

int CEffectProcess::getHostChunkSize(std::int32_t /*chunkId*/)
{
    throw CDAEError(kErrNotSupported);
}

void CEffectProcess::getHostChunk(std::int32_t /*chunkId*/, std::span<char> /*record*/)
{
    throw CDAEError(kErrNotSupported);
}

void CEffectProcess::setHostChunk(std::int32_t /*chunkId*/, std::span<const char> /*record*/)
{
    throw CDAEError(kErrNotSupported);
}

} // namespace tonalith
