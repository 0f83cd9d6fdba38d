#pragma once

#include "platform/workstation/CProcess.h"

#include <span>
#include <string>

namespace tonalith {

/// A process that has audio channels, a latency and a chunk of settings.
class CEffectProcess : public CProcess {
public:
    /// Runs once, before any other call of the host's.
    void initialize(const TypeInfo& type, const ProcessSetup& setup);

    ProcessInfo describe() const;
    int getInputCount() const noexcept { return inputCount_; }
    int getOutputCount() const noexcept { return outputCount_; }

    virtual ErrorCode answerTypeRequest(int request) = 0;
    virtual int getLatency() = 0;

    /// The framework keeps no chunk of its own, so these three refuse whatever reaches them.
    virtual int getHostChunkSize(std::int32_t chunkId);
    virtual void getHostChunk(std::int32_t chunkId, std::span<char> record);
    virtual void setHostChunk(std::int32_t chunkId, std::span<const char> record);

protected:
    void addChunk(std::int32_t id, std::string name);

private:
    /// Adds the controls and meters, and makes the plug-in ready for audio.
    virtual void effectInit() = 0;

    int inputCount_ = 0;
    int outputCount_ = 0;
    std::int32_t chunkId_ = 0;
    std::string chunkName_;
};

/// A process that renders as the session plays.
class CEffectProcessRTAS : public virtual CEffectProcess {
public:
    /// [audio thread]
    virtual void render(const float* const* inputs, float* const* outputs, int frames) noexcept = 0;
};

/// A process that renders a file, as fast as it can.
class CEffectProcessAS : public virtual CEffectProcess {
public:
    virtual void prepareOfflinePass() = 0;

    /// [audio thread] Either set of records may be empty. Answers the number of frames produced, or throws
    /// `CDAEError` for a request that it refuses, with the records left as they were.
    virtual int render(std::span<ChannelRecord> inputs, std::span<ChannelRecord> outputs) = 0;
};

} // namespace tonalith
