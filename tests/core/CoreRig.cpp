/*
 * Plays the host and the editor around a core, so that a test can drive it and see which calls it
 * makes. Construction ends with the core running and the records empty; after that, edits and
 * audio go through the core as they would from a host.
 */
#include "tests/core/CoreRig.h"

#include "core/SettingsStore.h"
#include "core/StateDocument.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tonalith::test {

void RecordingEditor::saveEditorState(JSONNode& root, bool /*isPreset*/)
{
    writeSelection(root, core_.getCurrentABSlot(), core_.getProgram());
}

CoreRig::CoreRig(std::initializer_list<Preference> preferences)
    : core(
          [this](AEffect& effect, HostOpcode opcode, int index, std::intptr_t, float value) {
              hostCalls.push_back({opcode, index, value});
              // The host answers automation by sending the value back in thousandths, so 0.12345
              // returns as 0.123. It does so only once the constructor has set the user pointer,
              // after the core is made.
              if (opcode == audioMasterAutomate && effect.user != nullptr && isParameter(index))
                  core.setParameter(index, std::round(value * 1000) / 1000);
              return 0;
          },
          [this](Plug& owner) {
              settingsStore().loadSettingsValues(); // The store outlives a test, but its settings do not.
              auto made = std::make_unique<RecordingEditor>(owner);
              editor = made.get();
              return made;
          })
{
    for (const auto& [name, index] : preferences)
        settingsStore().setPreference(name, index);
    core.getAeffect()->user = this;
    core.setSampleRate(48000);
    core.resume();
    forgetCalls();
}

void CoreRig::drag(int index, float normalised)
{
    core.beginEdit(index);
    core.setParameterAutomated(index, normalised);
    core.endEdit(index);
}

void CoreRig::forgetCalls()
{
    hostCalls.clear();
    editor->echoes.clear();
    editor->programs.clear();
    editor->preferenceCalls = editor->loadCalls = 0;
}

Channels CoreRig::render(Channels signal, int blockFrames)
{
    const int frames = static_cast<int>(signal[0].size());
    // The last block may be shorter: 1000 frames in blocks of 300 end with 100. The block size
    // must be above zero, or the loop never ends. Input and output share the buffers.
    for (int done = 0; done < frames; done += blockFrames) {
        const std::array buffers{&signal[0][done], signal[1].empty() ? nullptr : &signal[1][done]};
        core.processReplacing(buffers.data(), buffers.data(), std::min(blockFrames, frames - done));
    }
    return signal;
}

int CoreRig::settle()
{
    const int latency = core.settleLatency();
    core.forgetAudio();
    render(constant(2048, 0, 0));
    return latency;
}

Channels noise(int frames)
{
    // The fixed seed makes each call give the same noise, from -0.4 to 0.4. The channels differ,
    // since one generator runs on through both.
    std::minstd_rand random(1);
    Channels signal = constant(frames, 0, 0);
    for (std::vector<float>& channel : signal)
        for (float& sample : channel)
            sample = static_cast<float>(random() % 2001) / 2500 - 0.4f;
    return signal;
}

Channels constant(int frames, float left, float right)
{
    return {std::vector<float>(frames, left), std::vector<float>(frames, right)};
}

} // namespace tonalith::test
