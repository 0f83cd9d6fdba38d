#pragma once

#include "app/PlugInModule.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tonalith::app {

/// Hears what the plug-in does to its own controls, on whichever thread it does it. Any of the three
/// may be empty, and none may throw.
struct AutomationListener {
    std::function<void(int control, ControlValue value)> changed = {};
    std::function<void(int control)> touched = {};
    std::function<void(int control)> released = {};
};

struct MeterState {
    std::vector<MeterReading> readings;
    bool clipIndicator = false;
};

/// One running instance of the plug-in, as its host sees it. It is made and destroyed on the window
/// thread; calls that name no thread may come from any but the audio thread, several at once. Controls
/// are numbered from 1. A call that the plug-in refuses throws `PlugInFailure`.
class Instance {
public:
    Instance(const EffectType& type, int sampleRate, AutomationListener listener = {});
    ~Instance();

    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    EffectType type() const noexcept { return {calls_, type_}; }
    int channels() const noexcept { return channelCountOfFormat(type_.inputFormat); }
    const ProcessInfo& info() const noexcept { return info_; }

    ControlInfo describeControl(int control) const;
    /// Throws `Failure` when no control has that name.
    int findControl(std::string_view name) const;
    ControlValue getValue(int control) const;
    void setValue(int control, ControlValue value);

    /// These depend on the other controls as they stand: a band's gain on "Scale", for one.
    std::string textOf(int control, ControlValue value) const;
    double toNatural(int control, ControlValue value) const;
    ControlValue toControlValue(int control, double natural) const;

    /// The settings chunk without the host's header: the bytes of a bank file.
    std::string saveState();
    void loadState(std::string_view state);

    MeterState meters();
    void resetMeters();
    int latency();

    /// Offline types only: applies every setting in full and forgets all earlier audio. A real-time
    /// type catches up with its settings as the message loop runs.
    void prepareOfflinePass();

    /// [audio thread] One pointer for each channel. An output may be the same memory as its input.
    void render(const float* const* inputs, float* const* outputs, int frames);

    /// [window thread] Called when the editor has changed its size. May be empty.
    void setResizeHandler(std::function<void()> handler) { onResize_ = std::move(handler); }

    /// For the rest of the table: `call(&PlugInCalls::idle)`.
    template <typename Routine, typename... Arguments>
    ErrorCode call(Routine PlugInCalls::*routine, Arguments... arguments) const
    {
        return (calls_.*routine)(process_, arguments...);
    }

private:
    /// Calls a routine whose last argument receives its result.
    template <typename Result, typename Routine, typename... Arguments>
    Result ask(Routine routine, Arguments... arguments) const;

    template <auto notice, typename... Arguments>
    static void notify(void* instance, Arguments... arguments);

    HostCalls hostCalls();
    ErrorCode receive(const WindowResizeToken& token) noexcept;

    const PlugInCalls& calls_;
    TypeInfo type_;
    AutomationListener listener_;
    std::function<void()> onResize_;
    std::int32_t id_;
    PlugInCalls::Process* process_ = nullptr;
    ProcessInfo info_{};
    /// Keeps a chunk's size query and its fetch together.
    std::mutex saving_;
};

} // namespace tonalith::app
