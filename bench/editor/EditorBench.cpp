/*
 * Times what one frame of the open editor costs, from its idle call to the painted window, against
 * the period of 30 frames a second. OpenEditor holds a plug-in core, its editor and a real window,
 * and passes through a frame in two steps. passTime plays the host and waits while the timer is
 * paused, and showFrame is the part that is timed. The three activities range from an editor at
 * rest to one with a running analyser and an automated band.
 */
#include "bench/Bars.h"
#include "core/JSON.h"
#include "core/Plug.h"
#include "editor/equaliser/PlugEd.h"
#include "platform/os/MessageLoop.h"
#include "platform/os/Window.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

namespace tonalith::bench {
namespace {

constexpr int kSampleRate = 48000;
constexpr double kFramePeriod = 1.0 / 30;
// 48000 / 30 = 1600 frames of audio.
constexpr int kAudioPerFrame = kSampleRate / 30;
constexpr int kFramesPerRepetition = 15;
constexpr int kRepetitions = 5;

enum class Activity { none, analyser, analyserAndAutomation };

/// The full layout with nine active bands, in a window.
class OpenEditor {
public:
    explicit OpenEditor(Activity activity) : activity_(activity)
    {
        core_.setSampleRate(kSampleRate);
        core_.resume();
        for (int band = 0; band < kNumBands; ++band)
            core_.setParameter(kBandGainParams[band], band % 2 == 0 ? 0.8f : 0.3f);
        // Turning the bypass off is what makes the three pass filters active.
        for (const int bypass : {kHPFBypass, kHPF2Bypass, kLPFBypass})
            core_.setParameter(bypass, 0);
        // Parameters take normalised values, so the frequencies are converted from hertz first.
        for (const auto& [index, hertz] :
             {std::pair{kHPF2Frequency, 25}, {kHPFFrequency, 40}, {kLPFFrequency, 16000}})
            core_.setParameter(index, core_.toNormalised(index, static_cast<float>(hertz)));

        // Loaded before the editor opens, so that it comes up with the analyser already on.
        if (activity != Activity::none)
            editor_.loadEditorState(*parseJSON(R"({"settings": {"analyserState": true}})"), true);
        editor_.open(window_.handle());
        // The first frame is drawn here, so the timed frames do not pay for the window's first
        // painting.
        showFrame();
    }

    /// What the host does in a frame's time. The editor keeps to the real clock, so this waits for it.
    void passTime()
    {
        if (activity_ != Activity::none)
            playNoise();
        // The change comes from another thread, as a host's automation may. Joining at once keeps
        // `random_` and `noise_` to one thread at a time. The value stays between 0.55 and 0.95,
        // inside the normalised range.
        if (activity_ == Activity::analyserAndAutomation)
            std::thread([this] { core_.setParameter(kBand3Gain, 0.75f + noise_(random_)); }).join();
        // 1.1 periods are about 36.7 ms, so a full 33.3 ms have passed on the editor's clock when
        // the next frame is due.
        std::this_thread::sleep_for(std::chrono::duration<double>(1.1 * kFramePeriod));
    }

    /// Up to the pixels in the window.
    void showFrame()
    {
        // Idling comes first, so that repaints it asks for are dispatched within the same frame.
        editor_.idle();
        os::dispatchMessages();
    }

private:
    void playNoise()
    {
        // One allocation holds both channels, 1600 samples each, and the core processes them in
        // place.
        std::vector<float> samples(2 * kAudioPerFrame);
        for (float& sample : samples)
            sample = noise_(random_);
        const std::array channels{samples.data(), samples.data() + kAudioPerFrame};
        core_.processReplacing(channels.data(), channels.data(), kAudioPerFrame);
    }

    Activity activity_;
    // The order of these members matters: the window is built from its class and the editor is
    // fetched from the core. Destruction runs backwards, so the core goes before the window that
    // its editor was opened in.
    os::WindowClass windowClass_{"TonalithBench"};
    os::Window window_{windowClass_, "Tonalith", nullptr, {0, 0, kLayoutWidth, kLayoutHeights[kLayoutFull]}};
    Plug core_{{}, createPlugEd};
    PlugEd& editor_ = dynamic_cast<PlugEd&>(*core_.getEditor());
    std::minstd_rand random_;
    std::uniform_real_distribution<float> noise_{-0.2f, 0.2f};
};

void displayFrame(benchmark::State& state, Activity activity)
{
    OpenEditor editor(activity);
    for ([[maybe_unused]] auto iteration : state) {
        // The noise, the automation and the sleep all stay out of the measured time.
        state.PauseTiming();
        editor.passTime();
        state.ResumeTiming();
        editor.showFrame();
    }
}

bool add(const std::string& title, const std::string& name, Activity activity, double shareOfPeriod)
{
    benchmark::RegisterBenchmark(name.c_str(), displayFrame, activity)
        ->Iterations(kFramesPerRepetition)
        ->Repetitions(kRepetitions)
        ->Unit(benchmark::kMicrosecond);
    // A share of 0.1 is about 3.3 ms of the 33.3 ms period.
    return addBar({title + ", against the frame period", name, Budget{kFramePeriod}, shareOfPeriod});
}

// The chain goes on only while add() returns true, so a false result leaves the later benchmarks
// unregistered.
const bool kRegistered =
    add("Editor frame with the analyser and nine bands", "EditorAnalyser", Activity::analyser, 0.1) &&
    add("The same while a band is automated", "EditorAutomated", Activity::analyserAndAutomation, 0.1) &&
    add("Editor frame with nothing changing", "EditorAtRest", Activity::none, 0.01);

} // namespace
} // namespace tonalith::bench
