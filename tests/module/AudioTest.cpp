/*
 * Plays audio through plug-in instances and checks the sound, the reported latency and the meters,
 * first for all types, then apart for the real-time and the offline ones. A real-time instance
 * answers a latency change one query late, while an offline one answers at once and has to be
 * prepared before each pass. The last test runs controls, state loading and rendering from three
 * threads and then compares what the host shows with what a saved state holds.
 */
#include "app/Settings.h"
#include "tests/module/support/TypeTest.h"
#include "tests/support/Environment.h"
#include "tests/support/RealTimeCheck.h"

#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

namespace tonalith::test {
namespace {

using app::AudioBuffer;
using app::Instance;
using testing::ElementsAre;

// Channel 0 gets left and a further channel gets right, so a mono buffer holds left alone.
AudioBuffer constant(int channels, int frames, float left, float right)
{
    AudioBuffer audio(channels, frames);
    for (int channel = 0; channel < channels; ++channel)
        std::fill_n(audio.channel(channel), frames, channel == 0 ? left : right);
    return audio;
}

// The answers stay in the order of the queries. That matters for real-time types, where one query
// changes what the next one answers.
std::vector<int> latencies(Instance& instance, int count)
{
    std::vector<int> answers(count);
    std::generate(answers.begin(), answers.end(), [&] { return instance.latency(); });
    return answers;
}

// Besides collecting the values, this checks at each reading that the clip flag is set exactly
// when the value is -1.
std::vector<std::int32_t> levels(Instance& instance)
{
    std::vector<std::int32_t> values;
    for (const MeterReading& reading : instance.meters().readings) {
        values.push_back(reading.value);
        EXPECT_EQ(reading.clipped, reading.value == -1);
    }
    return values;
}

using Audio = TypeTest;
INSTANTIATE_TEST_SUITE_P(, Audio, kAllTypes, nameOfType);

TEST_P(Audio, IsEqualisedAtTheHostsSampleRateWithoutAllocating)
{
    set(instance, {"Band3 Frequency=1000", "Band3 Q=20", "Band3 Gain=6"});
    const int channels = instance.channels();
    // The sine repeats every 48 frames, which is the band's centre of 1000 Hz at a rate of 48000.
    // Both buffers exist before the measured call, so the lambda itself allocates nothing.
    AudioBuffer input(channels, kHostRate / 2);
    AudioBuffer output = input;
    for (int frame = 0; frame < input.frames(); ++frame)
        input.channel(channels - 1)[frame] =
            static_cast<float>(0.25 * std::sin(frame * 2 * std::numbers::pi / 48));

    const auto render = [&] { instance.render(input.from(0).data(), output.from(0).data(), input.frames()); };
    EXPECT_EQ(realTimeViolations(render), 0);

    // The last 48 frames are one full cycle, taken at the end so that the filter has had time to
    // settle. A peak of 0.25 raised by 6 dB is about 0.499.
    const float* end = output.channel(channels - 1) + output.frames();
    EXPECT_NEAR(20 * std::log10(*std::max_element(end - 48, end) / 0.25), 6, 0.05);
}

TEST_P(Audio, IsBypassedByABankUntilTheHostSaysOtherwise)
{
    // A kGain of 0 is the bottom of the range, -36 dB or a factor of about 0.016. The output is
    // therefore close to silence once the bypass is off, and cannot be mistaken for a bypassed
    // one.
    instance.loadState(bankWith(R"("kBypass": 1, "kGain": 0)"));
    const AudioBuffer input = noise(instance.channels(), 1024);
    EXPECT_EQ(naturalOf(instance, "Bypass"), 1) << "the host's switch shows it";
    EXPECT_EQ(rendered(instance, input), input);

    set(instance, {"Bypass=0"});
    EXPECT_LT(largestDifference(rendered(instance, input), AudioBuffer(instance.channels(), 1024)), 0.005);
}

using RealTime = TypeTest;
INSTANTIATE_TEST_SUITE_P(, RealTime, kRealTimeTypes, nameOfType);

TEST_P(RealTime, LatencyIsOneQueryLateAndCapped)
{
    EXPECT_THAT(latencies(instance, 2), ElementsAre(GetParam().ends_with('4') ? 4095 : 0, 0));
    set(instance, {"Mode=4"});
    // The first query after a change still gives the old answer, here 0, and the second gives the
    // new one. The offline types report 4096 for the same mode, so 4095 is where the real-time
    // answer is capped.
    EXPECT_THAT(latencies(instance, 2), ElementsAre(0, 4095));
    set(instance, {"Bypass=1"});
    EXPECT_THAT(latencies(instance, 2), ElementsAre(4095, 0));
}

TEST_P(RealTime, BypassCopiesTheInputAndLeavesNoOldAudioBehind)
{
    const int channels = instance.channels();
    set(instance, {"Mode=4", "StereoMode=3", "Band1 Gain=12"});
    const std::string state = instance.saveState();
    // With a latency of some 4096 frames in this mode, 6000 frames of noise leave the core full of
    // audio when the bypass is switched on.
    rendered(instance, noise(channels, 6000));

    set(instance, {"Bypass=1"});
    AudioBuffer input = noise(channels, 100);
    AudioBuffer output(channels, 100);
    instance.render(input.from(0).data(), output.from(0).data(), 100);
    EXPECT_EQ(output, input);

    set(instance, {"Bypass=0"});
    EXPECT_EQ(instance.saveState(), state) << "the bypass has come and gone, and left the rest";
    // The silence is longer than the latency, so noise left over from before the bypass would come
    // out within these frames and make the difference other than 0.
    const AudioBuffer silence(channels, 9000);
    EXPECT_EQ(largestDifference(rendered(instance, silence), silence), 0);
}

TEST_P(RealTime, MetersShowTheLevelAndHoldAClipUntilReset)
{
    const int channels = instance.channels();
    // Two readings come back even from a mono instance, and its second one stays at 0.
    const auto perChannel = [channels](int left, int right) {
        return ElementsAre(left, channels > 1 ? right : 0);
    };
    MeterInfo second{};
    ASSERT_EQ(instance.call(&PlugInCalls::describeMeter, 1, &second), kNoError);
    EXPECT_STREQ(second.name, "Meter 2\n");

    // A level is scaled by 2 to the power of 31: 0.5 gives 1 << 30, and 0.25 gives 1 << 29.
    rendered(instance, constant(channels, 16, 0.5f, 0.25f));
    EXPECT_THAT(levels(instance), perChannel(1 << 30, 1 << 29));

    // A level of exactly 1 counts as clipped too, because it would scale to one more than
    // INT32_MAX.
    rendered(instance, constant(channels, 16, 1.3f, 1));
    EXPECT_THAT(levels(instance), perChannel(-1, -1));
    EXPECT_TRUE(instance.meters().clipIndicator);

    instance.resetMeters();
    // The reset takes away the clip mark but not the level, which now reads as the largest value
    // that fits.
    EXPECT_THAT(levels(instance), perChannel(INT32_MAX, INT32_MAX));
    EXPECT_FALSE(instance.meters().clipIndicator);
}

using Offline = TypeTest;
INSTANTIATE_TEST_SUITE_P(, Offline, kOfflineTypes, nameOfType);

TEST_P(Offline, LatencyIsTrueAtOnceAndEachPassStartsAfresh)
{
    app::assign(instance, "Band1 Gain=6");
    app::assign(instance, "Mode=4");
    EXPECT_THAT(latencies(instance, 2), ElementsAre(4096, 4096));

    // The input outlasts the latency of 4096 frames, so the second pass could equal the first only
    // if preparing it clears what the first left inside.
    const AudioBuffer input = noise(instance.channels(), 6000);
    instance.prepareOfflinePass();
    const AudioBuffer first = rendered(instance, input);
    EXPECT_THAT(levels(instance), ElementsAre(0, 0));
    instance.prepareOfflinePass();
    EXPECT_EQ(rendered(instance, input), first);
}

TEST_P(Offline, RecordsAreCountedAndMayBeMissing)
{
    AudioBuffer audio(2, 10);
    ChannelRecord inputs[] = {{audio.channel(0), 10}, {audio.channel(1), 10}};
    ChannelRecord outputs[] = {{audio.channel(0), 0}, {audio.channel(1), 0}};
    std::int32_t frames = -1;
    // Without output records nothing is rendered: frames becomes 0, and the inputs keep their 10
    // samples for the next call.
    EXPECT_EQ(instance.call(&PlugInCalls::renderOffline, inputs, nullptr, &frames), kNoError);
    EXPECT_EQ(frames, 0);

    EXPECT_EQ(instance.call(&PlugInCalls::renderOffline, inputs, outputs, &frames), kNoError);
    const int last = instance.channels() - 1;
    // After a call an input's count is what remains to be read and an output's count is what was
    // written. Only the last channel in use is checked, since a mono type leaves the second record
    // alone.
    EXPECT_THAT((std::array{frames, inputs[last].count, outputs[last].count}), ElementsAre(10, 0, 10));
}

TEST_P(Offline, ANegativeFrameCountIsRefusedAndTouchesNoRecord)
{
    AudioBuffer audio(2, 10);
    ChannelRecord inputs[] = {{audio.channel(0), -5}, {audio.channel(1), -5}};
    ChannelRecord outputs[] = {{audio.channel(0), 3}, {audio.channel(1), 3}};
    // The 7 and the output counts of 3 are arbitrary marks that show whether the refused call
    // wrote anything.
    std::int32_t frames = 7;
    EXPECT_EQ(instance.call(&PlugInCalls::renderOffline, inputs, outputs, &frames), kErrUnexpected);
    const int last = instance.channels() - 1;
    EXPECT_THAT((std::array{frames, inputs[last].count, outputs[last].count}), ElementsAre(7, -5, 3));
}

TEST(Threads, HostAndCoreAgreeAfterChangesFromAllSidesAtOnce)
{
    const app::PlugInModule module;
    const app::EffectType type = module.type(TypeKind::realTime, 2);
    // The listener may be called from several threads, so the counter is atomic. It is declared
    // before the instance and so outlives it.
    std::atomic<int> openTouches = 0;
    Instance instance(type, kHostRate,
                      {.touched = [&](int) { ++openTouches; }, .released = [&](int) { --openTouches; }});

    std::atomic<bool> done = false;
    std::thread audio([&] {
        while (!done)
            rendered(instance, noise(2, 256));
    });
    // The two threads write gains from -20 to -13 and from 10 to 17. Which one comes last is open,
    // so the test compares with a second instance instead of a fixed number.
    const auto work = [&](int gain) {
        for (int round = 0; round < 8; ++round) {
            app::assign(instance, "Bypass=" + std::to_string(round % 2));
            app::assign(instance, "A/B=" + std::to_string(round));
            instance.loadState(instance.saveState());
            app::assign(instance, "Gain=" + std::to_string(gain + round));
            instance.meters();
            instance.latency();
        }
    };
    std::thread automation(work, -20);
    work(10);
    automation.join();
    // The audio thread loops until this is set, so rendering goes on for as long as either thread
    // changes controls.
    done = true;
    audio.join();

    Instance core(type, kHostRate);
    core.loadState(instance.saveState());
    EXPECT_NEAR(naturalOf(instance, "Gain"), naturalOf(core, "Gain"), 1e-3);
    EXPECT_EQ(openTouches, 0);
}

} // namespace
} // namespace tonalith::test
