/*
 * Listens for bursts, repeats and leftovers while a running instance changes mode, stereo mode,
 * slot or length of response. Each test runs once in every mode. Most of them apply a change with
 * make() and then render, either steady tones whose peaks are compared before, during and after
 * the change, or noise and silence whose output is known in advance. The tones continue from one
 * block to the next, so a jump in level comes from the change and not from the input.
 */
#include "app/EmbeddedEditor.h"
#include "app/Settings.h"
#include "tests/module/support/Hosting.h"
#include "tests/module/support/SettingsPanel.h"
#include "tests/support/Environment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

// What is heard while one setting gives way to another.

namespace tonalith::test {
namespace {

using app::AudioBuffer;
using Assignments = std::vector<std::string>;

constexpr int kModeCount = 5;

/// Longer than any change takes to play out at the usual length of response.
constexpr int kSettlingFrames = 16000;

/// A sudden start overshoots a little in any filter.
constexpr double kAllowedDecibels = 1.5;

// For example, "Mode" and 3 give "Mode=3".
std::string assignment(const char* control, int value)
{
    return std::string(control) + "=" + std::to_string(value);
}

// Band 3 sits on the 1000 Hz tone of play(), so that the boost is plainly heard.
const Assignments kBoost{"Scale=36", "Band3 Frequency=1000", "Band3 Gain=24"};

class Transitions : public testing::TestWithParam<int> {
protected:
    Transitions() { make({ownMode}); }

    void make(const Assignments& assignments)
    {
        for (const std::string& each : assignments)
            app::assign(instance, each);
        // No audio is rendered meanwhile, so the next block is the first to play with the new
        // settings.
        advanceTime(150);
    }

    /// Plays on: a low and a middle tone, softer on the right. Answers each channel's peak in dB.
    std::array<double, 2> play()
    {
        AudioBuffer audio(2, kSettlingFrames);
        // The position carries on from the last call. Starting again at 0 would break the phase of
        // the tones and add a click of its own.
        for (int frame = 0; frame < audio.frames(); ++frame, ++position_) {
            const double phase = 2 * std::numbers::pi * position_ / kHostRate;
            audio.channel(0)[frame] = static_cast<float>(std::sin(110 * phase) + std::sin(1000 * phase));
            audio.channel(1)[frame] = audio.channel(0)[frame] / 2;
        }
        audio = rendered(instance, audio);
        const auto peakOf = [&](int channel) {
            const float* samples = audio.channel(channel);
            const auto [low, high] = std::minmax_element(samples, samples + audio.frames());
            // The larger swing to either side counts: a low of -0.5 and a high of 0.25 give about
            // -6 dB.
            return 20 * std::log10(std::max(-*low, *high));
        };
        return {peakOf(0), peakOf(1)};
    }

    /// By how many dB a channel is louder during the change than it is both before and after.
    double burstOf(const std::function<void()>& change)
    {
        // Not measured: it lets whatever the test did earlier play out first.
        play();
        const auto before = play();
        change();
        const auto during = play();
        const auto after = play();
        // Measured against the louder side, so a change that merely ends louder is no burst. With
        // -3 dB before, 1 dB during and 0 dB after, the answer is 1.
        return std::max(during[0] - std::max(before[0], after[0]), during[1] - std::max(before[1], after[1]));
    }

    double burstOnMaking(const Assignments& assignments)
    {
        return burstOf([&] { make(assignments); });
    }

    const std::string ownMode = assignment("Mode", GetParam());
    app::PlugInModule module;
    app::Instance instance{module.type(TypeKind::realTime, 2), kHostRate};

private:
    int position_ = 0;
};

INSTANTIATE_TEST_SUITE_P(InMode, Transitions, testing::Range(0, kModeCount));

TEST_P(Transitions, AModeBringsBackNeitherItsOldSettingsNorItsOldAudio)
{
    const AudioBuffer silence(2, kSettlingFrames);
    for (int other = 0; other < kModeCount; ++other) {
        SCOPED_TRACE(other);
        make(kBoost);
        play();
        // The boost is taken back while the mode under test is idle, so it must not be heard on
        // the return.
        make({assignment("Mode", other), "Band3 Gain=0"});
        EXPECT_LT(burstOnMaking({ownMode}), kAllowedDecibels);

        make(kBoost);
        play();
        // Here the boost stays, and it is the tones last heard in the old mode that must not come
        // back.
        make({assignment("Mode", other)});
        rendered(instance, silence);
        make({ownMode});
        EXPECT_LT(largestDifference(rendered(instance, silence), silence), 1e-6);
    }
}

TEST_P(Transitions, AChangeOfLatencyPlaysNothingTwice)
{
    // Modes 0 to 2 have no latency and the others do, so this picks a mode from the other group
    // and the way back changes the latency.
    make({GetParam() < 3 ? "Mode=4" : "Mode=2"});
    rendered(instance, noise(2, kSettlingFrames));
    make({ownMode});
    const AudioBuffer silence(2, kSettlingFrames);
    EXPECT_EQ(rendered(instance, silence), silence);
}

TEST_P(Transitions, FlatBandsHideEveryChangeOfStereoMode)
{
    // Each mode follows each other one, some of them before the last change has come through.
    constexpr int kRoute[] = {1, 0, 2, 0, 3, 0, 4, 1, 2, 1, 3, 1, 4, 2, 3, 2, 4, 3, 4, 0, 3, 2, 1, 4};
    instance.latency();
    // The real-time answer comes one question late, hence the call above. It is also capped at
    // 4095, so it only tells whether there is a delay, and the length is given here.
    const int latency = instance.latency() == 0 ? 0 : 4096;
    const AudioBuffer input = noise(2, 22 * 4500);
    AudioBuffer audio = input;

    int done = 0;
    for (const int stereoMode : kRoute) {
        // Twenty blocks of 4500 frames and four of 2250 make up the 99000 frames of input exactly.
        const int frames = done < 20 * 4500 ? 4500 : 2250;
        make({assignment("StereoMode", stereoMode)});
        instance.render(audio.from(done).data(), audio.from(done).data(), frames);
        done += frames;
    }
    AudioBuffer delayed(2, input.frames());
    for (int channel = 0; channel < 2; ++channel)
        std::copy_n(input.channel(channel), input.frames() - latency, delayed.channel(channel) + latency);
    EXPECT_LT(largestDifference(audio, delayed), 1e-5);
}

TEST_P(Transitions, SlotsOfMatchedLevelAreComparedWithoutABurst)
{
    // Each pair cancels out at 1000 Hz: the band's 24 dB against the same amount of gain the other
    // way.
    const std::pair<Assignments, Assignments> filtersAndGains[] = {
        {kBoost, {"Gain=-24"}},
        {{"Band2 Gain=-24", "Band3 Gain=-24"}, {"Gain=24"}},
    };
    for (const auto& [filters, gain] : filtersAndGains) {
        // The slot comes first, so that the assignments after it go to slot 1.
        make({"A/B=1", ownMode});
        make(filters);
        make(gain);
        EXPECT_LT(burstOnMaking({"A/B=0"}), kAllowedDecibels) << gain[0];
        EXPECT_LT(burstOnMaking({"A/B=1"}), kAllowedDecibels) << gain[0];
    }
}

TEST_P(Transitions, ANewLengthOfResponseComesWithoutABurstAndWithItsLatency)
{
    make(kBoost);
    TestWindow window;
    const app::EmbeddedEditor editor(instance, window.handle());
    // The choice is made in the editor's panel while the tones play, and it shortens the response.
    EXPECT_LT(burstOf([&] { choosePreference(window, instance, kFirLengthRow, 0); }), kAllowedDecibels);

    advanceTime(10);
    instance.latency();
    EXPECT_EQ(instance.latency(), GetParam() < 3 ? 0 : 1024);
}

} // namespace
} // namespace tonalith::test
