#pragma once

#include "core/Plug.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace tonalith::test {

struct HostCall {
    HostOpcode opcode;
    int index = 0;
    float value = 0;

    bool operator==(const HostCall&) const = default;
};

using Echoes = std::vector<std::pair<int, float>>;

/// Notes what the core tells it, and saves the selection as any editor must.
class RecordingEditor final : public AEffEditor, public CoreEditor {
public:
    explicit RecordingEditor(Plug& core) : AEffEditor(core), core_(core) {}

    void setParameter(int index, float value) override { echoes.emplace_back(index, value); }
    void programChanged(int program) override { programs.push_back(program); }
    void applyPreferences() override { ++preferenceCalls; }
    bool onWheel(float distance) override { return distance > 0; }
    void saveEditorState(JSONNode& root, bool isPreset) override;
    void loadEditorState(const JSONNode& /*root*/, bool /*isPreset*/) override { ++loadCalls; }

    Echoes echoes;
    std::vector<int> programs;
    int preferenceCalls = 0;
    int loadCalls = 0;

private:
    Plug& core_;
};

using Preference = std::pair<std::string_view, int>;
using Channels = std::array<std::vector<float>, 2>; ///< The second is empty in mono.

/// A core at 48 kHz with an editor, in a host that hands every automated value straight back, rounded.
class CoreRig {
public:
    /// Stores the preferences first. All the others have their defaults.
    explicit CoreRig(std::initializer_list<Preference> preferences = {});

    /// Sets a parameter to a value in the unit that the user sees.
    void set(int index, float natural) { core.setParameter(index, core.toNormalised(index, natural)); }
    /// A whole gesture in the editor.
    void drag(int index, float normalised);
    void forgetCalls();

    /// Processes a copy in place.
    Channels render(Channels signal, int blockFrames = 512);
    /// Carries out any redesign, and lets the filters arrive there in silence. Answers the latency.
    int settle();

    std::vector<HostCall> hostCalls;
    RecordingEditor* editor = nullptr;
    Plug core;
};

/// Different in each channel, and below half of full scale.
Channels noise(int frames);
Channels constant(int frames, float left, float right);

} // namespace tonalith::test
