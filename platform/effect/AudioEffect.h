#pragma once

#include "platform/effect/AEffEditor.h"
#include "platform/effect/AEffect.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tonalith {

/// What a host asks of an effect by number.
enum EffectOpcode : std::int32_t {
    effSetProgram = 2, ///< `index` is the program.
    effGetProgramName = 5,
    effGetParamLabel = 6, ///< `index` is the parameter, here and in the next two.
    effGetParamDisplay = 7,
    effGetParamName = 8,
    effMainsChanged = 12, ///< `index` is 0 to switch the effect off, else on.
};

/// The base of an effect: parameters, programs, saved state, audio and an editor.
///
/// Parameter values are normalised to 0..1. Only the process calls belong to the audio thread.
class AudioEffect {
public:
    /// `audioMaster` may be empty: the host is then told nothing.
    AudioEffect(audioMasterCallback audioMaster, int numPrograms, int numParams);
    AudioEffect(const AudioEffect&) = delete;
    AudioEffect& operator=(const AudioEffect&) = delete;
    virtual ~AudioEffect();

    AEffect* getAeffect() { return &record_; }
    const AEffect* getAeffect() const { return &record_; }

    /// Carries out a numbered request, and answers the text that it asks for, if any.
    std::string dispatcher(EffectOpcode opcode, int index = 0);

    virtual void open() {}
    virtual void close() {}
    virtual void suspend() {}
    /// Audio is about to start, at the sample rate last set.
    virtual void resume() {}

    virtual void setSampleRate(float sampleRate) { sampleRate_ = sampleRate; }
    float getSampleRate() const { return sampleRate_; }
    void setBlockSize(int frames) { blockSize_ = frames; }
    int getBlockSize() const { return blockSize_; }

    /// [audio thread] Each array has a pointer for every input or output of the record, and a channel that
    /// is not connected is null. An output may be the same memory as an input.
    virtual void processReplacing(const float* const* /*inputs*/, float* const* /*outputs*/, int /*frames*/)
    {
    }
    virtual void processDoubleReplacing(const double* const* /*inputs*/, double* const* /*outputs*/,
                                        int /*frames*/)
    {
    }
    /// [audio thread] The accumulating form.
    virtual void process(const float* const* /*inputs*/, float* const* /*outputs*/, int /*frames*/) {}

    virtual void setParameter(int /*index*/, float /*value*/) {}
    virtual float getParameter(int /*index*/) const { return 0; }
    virtual std::string getParameterName(int /*index*/) const { return {}; }
    virtual std::string getParameterLabel(int /*index*/) const { return {}; }
    virtual std::string getParameterDisplay(int /*index*/) const { return {}; }

    /// Sets the parameter, then tells the host.
    virtual void setParameterAutomated(int index, float value);
    /// These tell the host that a gesture begins or ends. True when it answers other than 0.
    virtual bool beginEdit(int index);
    virtual bool endEdit(int index);

    virtual void setProgram(int program) { curProgram_ = program; }
    int getProgram() const { return curProgram_; }
    virtual void setProgramName(std::string_view /*name*/) {}
    virtual std::string getProgramName() const { return {}; }
    /// Nothing when there is no such program.
    virtual std::optional<std::string> getProgramNameIndexed(int /*category*/, int /*index*/) const
    {
        return std::nullopt;
    }

    /// The saved state of the current program (`isPreset`) or of everything. The bytes are the effect's,
    /// and valid until the next call.
    virtual std::span<const std::byte> getChunk(bool /*isPreset*/) { return {}; }
    /// Loads a saved state. Answers its size, or 0 when it was refused.
    virtual std::int32_t setChunk(std::span<const std::byte> /*chunk*/, bool /*isPreset*/) { return 0; }

    /// Takes over the editor, which then lives as long as the effect. Null removes it.
    void setEditor(std::unique_ptr<AEffEditor> editor);
    AEffEditor* getEditor() const { return editor_.get(); }

protected:
    /// The host's answer, or 0 without a host.
    std::intptr_t callHost(HostOpcode opcode, int index = 0, std::intptr_t value = 0, float opt = 0);

    void setUniqueID(std::int32_t id) { record_.uniqueID = id; }
    void setNumInputs(int count) { record_.numInputs = count; }
    void setNumOutputs(int count) { record_.numOutputs = count; }
    void setInitialDelay(std::int32_t frames) { record_.initialDelay = frames; }
    void canProcessReplacing() { record_.flags |= effFlagsCanReplacing; }
    void canDoubleReplacing() { record_.flags |= effFlagsCanDoubleReplacing; }
    void programsAreChunks() { record_.flags |= effFlagsProgramChunks; }

private:
    audioMasterCallback audioMaster_;
    AEffect record_;
    std::atomic<float> sampleRate_ = 44100;
    std::atomic<int> blockSize_ = 1024;
    std::atomic<int> curProgram_ = 0;
    std::unique_ptr<AEffEditor> editor_;
};

} // namespace tonalith
