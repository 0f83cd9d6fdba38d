/*
 * Sends noise, impulses, constants and broken samples through a core and compares the output, the
 * meters and the analyser with values worked out here. The stereo tests rest on two reference
 * signals, one equalised and one merely delayed by the reported latency, from which each route is
 * put together again. Where a change of settings should not be heard in the result, settle() comes
 * before the render. The last test runs audio, automation and editor work on three threads at
 * once.
 */
#include "tests/core/CoreRig.h"

#include "core/SettingsStore.h"
#include "dsp/EQ.h"
#include "dsp/ProcessMode.h"
#include "tests/support/RealTimeCheck.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

namespace tonalith::test {
namespace {

using Signal = std::vector<float>;
using testing::Each;

// Length 0 has a latency of 1024 frames in the analogue and linear phase modes, against 4096 for
// length 1, which keeps the test signals short.
constexpr Preference kShortFir{"FFT IR Len", 0};
constexpr std::array kModes{kProcessDigital, kProcessDigitalPlus, kProcessMinimumPhase, kProcessAnaloguePhase,
                            kProcessLinearPhase};

// The second signal must be at least as long as the first. With b at 0 this is a plain gain.
Signal mix(float a, const Signal& first, float b, const Signal& second)
{
    Signal sum(first.size());
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] = a * first[i] + b * second[i];
    return sum;
}

// The length stays the same: what is pushed past the end is lost.
Signal delayed(Signal signal, int frames)
{
    signal.insert(signal.begin(), frames, 0.0f);
    signal.resize(signal.size() - frames);
    return signal;
}

/// NaN if any sample is.
float difference(const Channels& a, const Channels& b, std::size_t from = 0)
{
    float worst = 0;
    // A comparison with NaN is false, so without the extra test a NaN would be passed over. Once
    // stored it stays, since no later error is greater than it, and it then fails the caller's
    // limit. An empty channel in `a` is skipped, which suits mono.
    for (std::size_t channel = 0; channel < 2; ++channel)
        for (std::size_t i = from; i < a[channel].size(); ++i)
            if (const float error = std::abs(a[channel][i] - b[channel][i]);
                std::isnan(error) || error > worst)
                worst = error;
    return worst;
}

/// What a stereo mode must give, from the input after the equaliser (`wet`) and after a plain delay (`dry`).
Channels expectedOutput(StereoMode mode, std::optional<SoloMode> solo, const Channels& wet,
                        const Channels& dry)
{
    // Solo takes away the part that the equaliser does not touch.
    const float kept = solo ? 0 : 1;
    const auto half = [](const Channels& from, float sign) {
        return mix(0.5f, from[0], 0.5f * sign, from[1]);
    };
    // Select puts the soloed signal on both outputs. Mute and no solo share the other form, where
    // `kept` makes the difference.
    const auto pair = [&](const Signal& soloed, const Channels& otherwise) {
        return solo == kSoloSelect ? Channels{soloed, soloed} : otherwise;
    };

    switch (mode) {
    // Left is mid plus side and right is mid minus side. With 0.6 and 0.2 the mid is 0.4 and the
    // side 0.2, which add up to 0.6 and 0.2 again. Only the mid comes from the equaliser here, and
    // with the side muted both outputs carry 0.4.
    case kStereoModeMid:
        return pair(half(wet, 1),
                    {mix(1, half(wet, 1), kept, half(dry, -1)), mix(1, half(wet, 1), -kept, half(dry, -1))});
    case kStereoModeSide:
        return pair(half(wet, -1),
                    {mix(kept, half(dry, 1), 1, half(wet, -1)), mix(kept, half(dry, 1), -1, half(wet, -1))});
    case kStereoModeLeft:
        return pair(wet[0], {wet[0], mix(kept, dry[1], 0, dry[1])});
    case kStereoModeRight:
        return pair(wet[1], {mix(kept, dry[0], 0, dry[0]), wet[1]});
    // Plain stereo has no untouched part, so solo changes nothing.
    default:
        return wet;
    }
}

void checkEveryStereoMode(CoreRig& rig, std::optional<SoloMode> solo, const Channels& input,
                          const Channels& wet, const Channels& dry)
{
    // This only switches solo on or off. Whether it selects or mutes is a preference, which the
    // caller must have stored and applied before.
    rig.set(kSolo, solo ? 1 : 0);
    for (int mode = kStereoModeStereo; mode <= kStereoModeRight; ++mode) {
        SCOPED_TRACE(testing::Message() << "stereo mode " << mode << ", solo " << (solo ? *solo : -1));
        rig.set(kStereoMode, mode);
        // Without this the fade from the previous route would be in the first samples.
        rig.settle();
        // 2500 frames in blocks of 1100 end with a short one of 300, so the result may not depend
        // on equal blocks.
        EXPECT_LT(difference(rig.render(input, 1100), expectedOutput(StereoMode(mode), solo, wet, dry)),
                  2e-6);
        rig.settle();
        // One channel has neither mid nor side, so it is equalised as a whole in every stereo mode
        // and with any solo.
        EXPECT_LT(difference(rig.render({input[0], {}}), {wet[0], {}}), 2e-6) << "mono";
    }
}

TEST(Processing, EveryStereoModeSoloAndBypassGivesTheRightSamples)
{
    const Channels input = noise(2500);
    for (const ProcessMode mode : kModes) {
        SCOPED_TRACE(mode);
        CoreRig rig({kShortFir});
        rig.set(kMode, mode);
        rig.set(kBand4Gain, 9);
        const int latency = rig.settle();
        // The signal has to be longer than the latency, or this reference would be nothing but
        // silence. With 1024 frames of delay 1476 remain.
        const Channels dry{delayed(input[0], latency), delayed(input[1], latency)};
        Channels wet = rig.render(input);
        // If the band changed nothing, a route that mixed up the two references would pass
        // unnoticed.
        ASSERT_GT(difference(wet, dry), 0.1);

        // Set only after the equalised reference was taken, which is then scaled by hand to about
        // 0.501. The dry reference is left alone, as the gain belongs to the equalised path and
        // must not touch the other part or a bypassed signal.
        rig.set(kGain, -6);
        for (Signal& channel : wet)
            channel = mix(std::pow(10.0f, -6 / 20.0f), channel, 0, channel);

        for (const bool bypassed : {false, true}) {
            rig.core.setBypass(bypassed);
            for (const std::optional<SoloMode> solo :
                 {std::optional<SoloMode>(), {kSoloSelect}, {kSoloMute}}) {
                // Without solo the stored choice is mute, which must have no effect while the
                // switch is off.
                settingsStore().setPreference("Solo Mode", solo.value_or(kSoloMute));
                rig.core.applyPreferences();
                checkEveryStereoMode(rig, solo, input, bypassed ? dry : wet, dry);
            }
        }
    }
}

TEST(Processing, ImpulseLandsOnTheReportedLatencyInBothPaths)
{
    CoreRig rig;
    // The left channel now runs through the equaliser and the right through the plain delay, so
    // one impulse tests both paths.
    rig.set(kStereoMode, kStereoModeLeft);
    rig.set(kBand4Gain, 6);
    const std::pair<ProcessMode, int> cases[] = {{kProcessLinearPhase, 3},   {kProcessLinearPhase, 0},
                                                 {kProcessAnaloguePhase, 1}, {kProcessAnaloguePhase, 2},
                                                 {kProcessMinimumPhase, 1},  {kProcessDigitalPlus, 1},
                                                 {kProcessDigital, 1}};
    for (const auto& [mode, length] : cases) {
        settingsStore().setPreference("FFT IR Len", length);
        rig.core.applyPreferences();
        rig.set(kMode, mode);
        const int latency = rig.settle();
        // The shift applies to twice the length, so each step makes the latency four times as
        // long: 1024, 4096, 16384 and 65536. The modes before analogue phase have none.
        EXPECT_EQ(latency, mode >= kProcessAnaloguePhase ? 1024 << 2 * length : 0);
        EXPECT_EQ(rig.core.getAeffect()->initialDelay, latency);

        // The 100 extra frames leave room for the peak to arrive and for a late one to be noticed.
        Channels impulse = constant(latency + 100, 0, 0);
        impulse[0][0] = impulse[1][0] = 1;
        for (const Signal& output : rig.render(impulse))
            EXPECT_EQ(std::max_element(output.begin(), output.end()) - output.begin(), latency) << mode;
    }
}

TEST(Processing, SwitchingBypassOrStereoModeNeverJumpsInTime)
{
    // With flat bands and equal channels, every one of these routes is the same plain delay.
    const Signal source = noise(7 * 1500)[0];
    // One change for each 1500 frames of the source. No settling comes between them, so the fades
    // from route to route are part of what is compared.
    const std::pair<int, float> changes[] = {
        {kStereoMode, kStereoModeLeft},  {kBypass, 1}, {kBypass, 0},
        {kStereoMode, kStereoModeRight}, {kBypass, 1}, {kStereoMode, kStereoModeStereo},
        {kStereoMode, kStereoModeLeft}};
    CoreRig rig({kShortFir});
    rig.set(kMode, kProcessLinearPhase);
    const Signal expected = delayed(source, rig.settle());

    int done = 0;
    for (const auto& [index, value] : changes) {
        rig.set(index, value);
        const Signal part(source.begin() + done, source.begin() + done + 1500);
        const Signal wanted(expected.begin() + done, expected.begin() + done + 1500);
        EXPECT_LT(difference(rig.render({part, part}), {wanted, wanted}), 1e-5) << done;
        done += 1500;
    }
}

TEST(Processing, NothingOldIsPlayedAfterABreak)
{
    const std::function<void(CoreRig&)> breaks[] = {
        [](CoreRig& rig) { rig.core.forgetAudio(); },
        [](CoreRig& rig) { rig.core.resume(); },
        [](CoreRig& rig) {
            // Ten frames in another mode are enough for a break: what linear phase still held from
            // before must not be heard on the way back.
            rig.drag(kMode, 0);
            rig.render(noise(10));
            rig.drag(kMode, 1);
        },
    };
    for (const auto& interrupt : breaks) {
        CoreRig rig({kShortFir});
        // In this mode the equaliser carries the mid and the plain delay the side, so both have
        // old audio to forget.
        rig.set(kStereoMode, kStereoModeMid);
        rig.drag(kMode, 1);
        rig.render(noise(3000));
        interrupt(rig);
        // Exact zeros are wanted, so even the faintest tail would fail.
        EXPECT_THAT(rig.render(constant(3000, 0, 0)), Each(Each(0)));
    }
}

TEST(Processing, WildSamplesDoNoLastingHarm)
{
    using Limits = std::numeric_limits<float>;
    for (const ProcessMode mode : {kProcessDigital, kProcessLinearPhase}) {
        CoreRig rig({kShortFir});
        rig.set(kMode, mode);
        rig.set(kBand4Gain, 18);
        rig.settle();
        Channels input = noise(16000);
        // The reference has silence where the broken samples will be, because the core is expected
        // to take NaN and infinity as 0.
        input[0][10] = input[0][11] = input[1][12] = 0;
        const Channels clean = rig.render(input);
        const float level = rig.core.getMeterLevel(0);

        input[0][10] = Limits::quiet_NaN();
        input[0][11] = Limits::infinity();
        input[1][12] = -Limits::infinity();
        // Each render has to start from the same silence, or the remains of the last one would
        // count as a difference.
        rig.settle();
        EXPECT_LT(difference(rig.render(input), clean), 1e-6);
        EXPECT_NEAR(rig.core.getMeterLevel(0), level, 1e-6);

        // The largest float is finite and so it does enter the filters. The output may be shaken
        // but must stay finite, and from frame 14000 on it must match the reference again.
        input[0][10] = input[1][12] = Limits::max();
        rig.settle();
        const Channels shaken = rig.render(input);
        EXPECT_THAT(shaken, Each(Each(testing::Truly([](float sample) { return std::isfinite(sample); }))));
        EXPECT_LT(difference(shaken, clean, 14000), 1e-6);
        EXPECT_LE(rig.core.getMeterLevel(0), 1e6);
    }
}

TEST(Processing, DoubleBlocksKeepTheirPrecisionAndAMissingInputIsSilence)
{
    CoreRig rig;
    rig.core.setBypass(true);
    rig.render(noise(3));
    // 0.1 survives exactly only if it is never held as a float, and the tiny third value would
    // become 0 there. The second is finite but beyond the range of a float and is expected to come
    // out as 0.
    const std::array input{0.1, 1e300, -1e-60};
    // The fourth element lies beyond the block of three and must still be 7 afterwards.
    std::array<std::array<double, 4>, 2> output{{{7, 7, 7, 7}, {7, 7, 7, 7}}};
    const std::array<const double*, 2> inputs{input.data(), nullptr};
    const std::array outputs{output[0].data(), output[1].data()};

    rig.core.processDoubleReplacing(inputs.data(), outputs.data(), 3);
    EXPECT_THAT(output[0], testing::ElementsAre(0.1, 0, -1e-60, 7));
    EXPECT_THAT(output[1], testing::ElementsAre(0, 0, 0, 7));
}

TEST(Meters, FollowTheirBallistics)
{
    struct Case {
        MeterType type;
        int attackFrames;
        float reached;
        int releaseFrames;
        float remainder;
    };
    // Frames at 48 kHz: 240 are 5 ms, 14400 are 300 ms and 72000 are 1.5 s.
    for (const Case& c :
         {Case{kMeterDigital, 1, 1, 14400, 0.1f}, Case{kMeterPPM, 240, 0.8f, 72000, 0.1f},
          Case{kMeterVU, 14400, 0.9f, 14400, 0.9f}, Case{kMeterBBC, 480, 0.8f, 134400, 0.0631f}}) {
        CoreRig rig({{"Meter Type", c.type}});
        rig.core.setBypass(true);
        // The negative constant shows that the meter follows the size of a sample, not its sign.
        rig.render(constant(c.attackFrames, -1, 0.5f));
        EXPECT_NEAR(rig.core.getMeterLevel(0), c.reached, 1e-5) << c.type;
        rig.render(constant(c.releaseFrames, 0, 0));
        // Channel 1 was fed half as much, so it falls from half the level reached. For PPM that is
        // 0.5 * 0.8 * 0.1, or 0.04.
        EXPECT_NEAR(rig.core.getMeterLevel(1), 0.5f * c.reached * c.remainder, 1e-5) << c.type;
    }
}

TEST(Meters, AChannelThatIsNotFedReadsZero)
{
    CoreRig rig;
    for (const bool mono : {true, false}) {
        // Both channels need a level first, so that the 0 below is a reset and not just the
        // initial state. In the second round this also shows that the second channel comes back
        // after mono.
        rig.render(constant(100, 0.25f, 0.5f));
        EXPECT_EQ(rig.core.getMeterChannelCount(), 2);
        EXPECT_NEAR(rig.core.getMeterLevel(1), 0.5, 1e-3);

        rig.set(kStereoMode, mono ? kStereoModeStereo : kStereoModeRight);
        rig.render(mono ? Channels{Signal(100, 0.25f), {}} : constant(100, 0.25f, 0.5f));
        EXPECT_EQ(rig.core.getMeterChannelCount(), 1);
        // With only the right channel being equalised, its level moves to the first meter.
        EXPECT_NEAR(rig.core.getMeterLevel(0), mono ? 0.25 : 0.5, 1e-3);
        EXPECT_EQ(rig.core.getMeterLevel(1), 0);
    }
}

TEST(Meters, MeterAndAnalyserTapWhereTheUserChose)
{
    struct Case {
        AnalyserSignal signal;
        bool meterPre;
        bool analyserPre;
    };
    for (const Case& c :
         {Case{kAnalyserSignalPre, false, true}, Case{kAnalyserSignalPost, true, false},
          Case{kAnalyserSignalFollowsMeter, true, true}, Case{kAnalyserSignalFollowsMeter, false, false}}) {
        CoreRig rig({{"Analyser Signal", c.signal}});
        // A tenth of the level separates the two taps: 0.5 before the equaliser and gain, 0.05
        // after.
        rig.set(kGain, -20);
        rig.core.setMeterPreEQ(c.meterPre);
        rig.settle();
        rig.render(constant(100, 0.5f, 0.5f));
        double left = 0;
        double right = 0;
        // Room for a single frame gets the newest one.
        rig.core.copyAnalyserFrames({&left, 1}, {&right, 1});
        EXPECT_NEAR(rig.core.getMeterLevel(0), c.meterPre ? 0.5 : 0.05, 1e-3);
        EXPECT_NEAR(left, c.analyserPre ? 0.5 : 0.05, 1e-3);
    }
}

TEST(Meters, TheAnalyserGetsTheNewestFramesInOrder)
{
    CoreRig rig;
    rig.core.setBypass(true);
    const Channels input = noise(10000);
    std::vector<double> left(8192);
    std::vector<double> right(8192);
    const auto isNewest = [](const std::vector<double>& copy, const Signal& of) {
        // Compared from the end, since the copy is shorter than the signal and must hold its last
        // 8192 frames.
        return std::equal(copy.rbegin(), copy.rend(), of.rbegin());
    };

    // Ten blocks of 999 and one of 10, so that the writes do not line up with the size of the
    // copy.
    rig.render(input, 999);
    rig.core.copyAnalyserFrames(left, right);
    EXPECT_TRUE(isNewest(left, input[0]) && isNewest(right, input[1]));

    // The one channel in use goes to the left copy, and the right one must lose what it held
    // before.
    rig.set(kStereoMode, kStereoModeRight);
    rig.render(input);
    rig.core.copyAnalyserFrames(left, right);
    EXPECT_TRUE(isNewest(left, input[1]));
    EXPECT_THAT(right, Each(0));

    rig.core.resume();
    rig.core.copyAnalyserFrames(left, right);
    EXPECT_THAT(left, Each(0));
}

TEST(Meters, TheClipFlagIsStrictAndSticks)
{
    // Exactly 1 is not yet a clip, but the next float beyond it is, with either sign. The second
    // threshold lies between 0.988 and 0.99.
    const std::tuple<int, float, bool> cases[] = {
        {0, 1.0f, false}, {0, -1.0000001f, true}, {1, 0.988f, false}, {1, 0.99f, true}};
    for (const auto& [threshold, sample, clips] : cases) {
        CoreRig rig({{"Clip threshold", threshold}});
        rig.core.setBypass(true);
        Channels input = constant(2000, 0, 0);
        // A single sample in the second channel, early in the first block. The three silent blocks
        // after it must not clear the flag.
        input[1][7] = sample;
        rig.render(input);
        EXPECT_EQ(rig.core.isClipped(), clips) << sample;
        rig.core.setClipped(false);
        EXPECT_FALSE(rig.core.isClipped());
    }
}

TEST(Threads, AudioRunsWithoutAllocatingWhileEverythingElseChanges)
{
    CoreRig rig;
    std::atomic<bool> done = false;
    // A plain int is enough, as the audio thread writes it and it is read only after the join.
    int violations = 0;

    std::thread audio([&] {
        const Channels input = noise(300);
        // Prepared before the measured section starts, because allocations inside it would count
        // as violations.
        Channels output = input;
        const std::array inputs{input[0].data(), input[1].data()};
        const std::array outputs{output[0].data(), output[1].data()};
        violations = realTimeViolations([&] {
            for (int block = 0; !done; ++block) {
                rig.core.processReplacing(inputs.data(), outputs.data(), 300);
                // Also called from the audio thread, so it is held to the same rule of not
                // allocating.
                if (block % 50 == 0)
                    rig.core.forgetAudio();
            }
        });
    });
    std::thread automation([&] {
        // The different remainders keep pairing the modes, programs and slots anew, and the resume
        // at the end of each round makes the filters start again.
        for (int i = 0; i < 20; ++i) {
            rig.core.setProgram(i % 3);
            rig.set(kMode, i % 5);
            rig.set(kStereoMode, i % 4);
            rig.set(kABBank, i % 2);
            rig.drag(kBand3Gain, 0.05f * i);
            // A state that is copied while other threads change the core must still be complete
            // enough to load.
            EXPECT_TRUE(rig.core.loadChunk(rig.core.copyChunk(false), false));
            rig.core.resume();
        }
    });

    // This thread plays the editor: it stores preferences, drags, undoes and reads meters,
    // analyser frames and filter responses while the other two are running.
    std::vector<double> left(8192);
    std::vector<double> right(8192);
    for (int i = 0; i < 20; ++i) {
        settingsStore().setPreference("FFT IR Len", i % 2);
        rig.core.applyPreferences();
        rig.drag(kBand2Gain, 0.05f * i);
        rig.core.undo();
        rig.core.onTimer();
        rig.core.copyAnalyserFrames(left, right);
        EXPECT_GE(rig.core.getMeterLevel(0), 0);
        // A curve drawn in the middle of a redesign still needs a usable magnitude.
        EXPECT_GT(rig.core.getBandSection(3, 0)->prototypeMagnitude(450, false), 0);
        EXPECT_FALSE(rig.core.getParameterDisplay(kBand3Gain).empty());
    }
    automation.join();
    // Only set once the automation has finished, so audio runs against every change. Without it
    // the last join would wait for ever.
    done = true;
    audio.join();
    EXPECT_EQ(violations, 0);
}

} // namespace
} // namespace tonalith::test
