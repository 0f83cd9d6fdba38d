/*
 * Turns a host's numbered requests into virtual calls, and sends what the effect has to tell
 * through a single callback. The record that goes with each such call also carries the editor
 * flag, which setEditor() keeps in step.
 */
#include "platform/effect/AudioEffect.h"

#include <utility>

namespace tonalith {

AudioEffect::AudioEffect(audioMasterCallback audioMaster, int numPrograms, int numParams)
    : audioMaster_(std::move(audioMaster))
{
    record_.numPrograms = numPrograms;
    record_.numParams = numParams;
}

// The editor is the last member and so goes first, while the callback and the record still exist.
// The subclass's part is already gone by then.
AudioEffect::~AudioEffect() = default;

std::string AudioEffect::dispatcher(EffectOpcode opcode, int index)
{
    switch (opcode) {
    case effGetProgramName:
        return getProgramName();
    case effGetParamLabel:
        return getParameterLabel(index);
    case effGetParamDisplay:
        return getParameterDisplay(index);
    case effGetParamName:
        return getParameterName(index);
    case effSetProgram:
        setProgram(index);
        break;
    case effMainsChanged:
        if (index != 0)
            resume();
        else
            suspend();
        break;
    }
    // Requests that ask for no text end here, as do unknown numbers.
    return {};
}

void AudioEffect::setParameterAutomated(int index, float value)
{
    // Set before the host is told, since the host may call straight back and read the value.
    setParameter(index, value);
    callHost(audioMasterAutomate, index, 0, value);
}

bool AudioEffect::beginEdit(int index)
{
    return callHost(audioMasterBeginEdit, index) != 0;
}

bool AudioEffect::endEdit(int index)
{
    return callHost(audioMasterEndEdit, index) != 0;
}

void AudioEffect::setEditor(std::unique_ptr<AEffEditor> editor)
{
    editor_ = std::move(editor);
    record_.flags = editor_ ? record_.flags | effFlagsHasEditor : record_.flags & ~effFlagsHasEditor;
}

std::intptr_t AudioEffect::callHost(HostOpcode opcode, int index, std::intptr_t value, float opt)
{
    // Calling an empty std::function would throw.
    return audioMaster_ ? audioMaster_(record_, opcode, index, value, opt) : 0;
}

} // namespace tonalith
