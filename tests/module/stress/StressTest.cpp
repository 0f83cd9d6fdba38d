#include "app/Settings.h"
#include "tests/module/stress/RandomAudio.h"
#include "tests/module/stress/RandomAutomation.h"
#include "tests/module/stress/RandomUser.h"
#include "tests/module/support/TypeTest.h"
#include "tests/support/Environment.h"

#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>
#include <utility>

// For other dice or a longer run:
//   TONALITH_STRESS_SEED=7 TONALITH_STRESS_PERCENT=1000 build/release/stress_tests

namespace tonalith::test {
namespace {

using app::AudioBuffer;
using app::Instance;

constexpr int kModeCount = 5;
constexpr int kLongestRealTimeAnswer = 4095;
constexpr int kLongestLatency = 65536;
constexpr auto kRelaxed = std::memory_order_relaxed;

struct Session {
    int rate;
    std::string_view type;
    int firOption;

    bool operator==(const Session&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Session& session)
{
    return out << session.type << "At" << session.rate;
}

/// Every length comes in mono and in stereo.
constexpr Session kSessions[] = {
    {1234, "RTST", 0},  {8000, "ASMN", 0},   {22050, "ASST", 1},  {44100, "RTM4", 1},  {48000, "RTST", 3},
    {96000, "ASST", 2}, {192000, "RTMN", 2}, {384000, "ASMN", 3}, {768000, "RTS4", 1},
};

int fromEnvironment(const char* name, int otherwise)
{
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoi(text) : otherwise;
}

/// `usual`, scaled by the effort that is asked for.
int rounds(int usual)
{
    return std::max(1, usual * fromEnvironment("TONALITH_STRESS_PERCENT", TONALITH_STRESS_PERCENT) / 100);
}

app::PlugInModule moduleWithFirOption(int option)
{
    prefer(R"("FFT IR Len": )" + std::to_string(option));
    return app::PlugInModule();
}

/// Pairs each control's touches with its releases. The counters are relaxed, like all that the threads here
/// share: anything stronger would order the threads and hide their races from the sanitizer.
class Gestures {
public:
    app::AutomationListener listener()
    {
        return {.touched = [this](int control) { open_.at(control).fetch_add(1, kRelaxed); },
                .released =
                    [this](int control) {
                        EXPECT_GT(open_.at(control).fetch_sub(1, kRelaxed), 0) << "control " << control;
                    }};
    }

    void expectAllReleased() const
    {
        for (std::size_t control = 0; control < open_.size(); ++control)
            EXPECT_EQ(open_[control], 0) << "control " << control << " is still touched";
    }

private:
    std::array<std::atomic<int>, 64> open_{};
};

/// Lets the instance catch up with its settings, and makes it forget what it has heard.
void settle(Instance& instance, TypeKind kind)
{
    advanceTime(150);
    if (kind == TypeKind::offline) {
        instance.prepareOfflinePass();
    } else {
        app::assign(instance, "Bypass=1");
        rendered(instance, AudioBuffer(instance.channels(), 1));
    }
    set(instance, {"Bypass=0"});
    rendered(instance, AudioBuffer(instance.channels(), 2048));
}

class Stress : public testing::TestWithParam<Session> {
protected:
    /// What the host shows is what was saved, and that sounds the same, in blocks of any size.
    void expectSavedStateToMatch()
    {
        settle(instance, type.info.kind);
        const std::string state = instance.saveState();
        Instance copy(type, session.rate);
        copy.loadState(state);
        settle(copy, type.info.kind);

        // Six decimals, of which the last may be rounded either way to keep a stepped value on its step. A
        // stepped control that the host left between two items shows the same item as the copy's.
        constexpr double kSixDecimals = 1.3e-6 * kControlSpan;
        for (int control = 1; control <= instance.info().controlCount; ++control) {
            const auto shown = [control](const Instance& of) {
                return of.toNatural(control, of.getValue(control));
            };
            if (instance.describeControl(control).isDiscrete)
                EXPECT_EQ(shown(copy), shown(instance)) << instance.describeControl(control).name;
            else
                EXPECT_NEAR(copy.getValue(control), instance.getValue(control), kSixDecimals)
                    << instance.describeControl(control).name;
        }
        EXPECT_TRUE(copy.saveState() == state);

        AudioBuffer input = noise(instance.channels(), longestDelay() + 2048);
        AudioBuffer output(input.channels(), input.frames());
        copy.render(input.from(0).data(), output.from(0).data(), input.frames());
        // The two may differ only in when their filters drop what has faded below 1e-30.
        EXPECT_LT(largestDifference(rendered(instance, input), output), 1e-15);
    }

    void expectLatencyToBeTrue()
    {
        for (const char* band : {"HPF", "HPF2", "Band1", "Band2", "Band3", "Band4", "Band5", "Band6", "LPF"})
            app::assign(instance, std::string(band) + " Bypass=1");
        set(instance, {"Gain=0", "Solo=0"});
        settle(instance, type.info.kind);

        AudioBuffer impulse(instance.channels(), longestDelay() + 1);
        impulse.channel(0)[0] = 1;
        const AudioBuffer response = rendered(instance, impulse);
        const float* peak = std::max_element(response.channel(0), response.channel(0) + response.frames());
        const auto delay = static_cast<int>(peak - response.channel(0));
        EXPECT_NEAR(*peak, 1, 1e-5);
        EXPECT_EQ(instance.latency(),
                  type.info.kind == TypeKind::offline ? delay : std::min(delay, kLongestRealTimeAnswer));
    }

    /// In real time the answer comes one question late, and is capped.
    int longestDelay()
    {
        instance.latency();
        const int answer = instance.latency();
        return answer == kLongestRealTimeAnswer ? kLongestLatency : answer;
    }

    const Session session = GetParam();
    const app::PlugInModule module = moduleWithFirOption(session.firOption);
    const app::EffectType type = typeWithCode(module, session.type);
    Gestures gestures;
    Instance instance{type, session.rate, gestures.listener()};
    Dice dice{static_cast<unsigned>(fromEnvironment("TONALITH_STRESS_SEED", 1)) * 1'000'003 + session.rate};
    RandomAudio audio{instance, dice.another()};
    RandomAutomation automation{instance, dice.another()};
};

INSTANTIATE_TEST_SUITE_P(, Stress, testing::ValuesIn(kSessions), testing::PrintToStringParamName());

TEST_P(Stress, AnyBlocksWithAnySettings)
{
    // In a run too short for every mode, the sessions share them out.
    const auto firstMode = std::find(std::begin(kSessions), std::end(kSessions), session) - kSessions;
    for (int round = 0; round < rounds(2 * kModeCount); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string mode = "Mode=" + std::to_string((firstMode + round) % kModeCount);
        automation.moveControls(100);
        for (const int frames : {0, 1, 17, 64, 2027, RandomAudio::kLongestBlock, dice.between(2, 5000)}) {
            automation.act();
            app::assign(instance, mode);
            app::assign(instance, dice.oneIn(8) ? "Bypass=1" : "Bypass=0");
            advanceTime(dice.oneOf({0, 10, 100}));
            ASSERT_TRUE(audio.render(frames, (round + frames) % 2 == 0));
        }
        expectSavedStateToMatch();
        expectLatencyToBeTrue();
    }
    gestures.expectAllReleased();
}

using StressAtOnce = Stress;
INSTANTIATE_TEST_SUITE_P(, StressAtOnce, testing::Values(kSessions[0], kSessions[2], kSessions[3]),
                         testing::PrintToStringParamName());

TEST_P(StressAtOnce, AudioAutomationAndUser)
{
    // The other two threads keep pace with the user, so a busy machine does the same work as an idle one.
    std::atomic<int> steps = 0;
    const auto keepPace = [&steps](int actionsPerStep, auto action) {
        return std::jthread([&steps, actionsPerStep, action](const std::stop_token& stop) {
            for (int done = 0; !stop.stop_requested();) {
                if (done < steps.load(kRelaxed) * actionsPerStep)
                    action(), ++done;
                else
                    std::this_thread::yield();
            }
        });
    };
    {
        const std::jthread audioThread = keepPace(8, [this] { EXPECT_TRUE(audio.renderAnyBlock()); });
        const std::jthread automationThread = keepPace(1, [this] { automation.act(); });
        RandomUser user(instance, dice.another());
        while (steps.fetch_add(1, kRelaxed) < rounds(300) || !user.hasBeenEverywhere()) {
            ASSERT_LT(steps.load(kRelaxed), rounds(300) + 5000) << "the editor no longer answers";
            user.act();
        }
    }
    gestures.expectAllReleased();
    expectSavedStateToMatch();
    expectLatencyToBeTrue();
}

TEST(Window, CarriesOnWhileAnotherThreadIsHeldUpInsideThePlugIn)
{
    const app::PlugInModule module;
    std::promise<void> heldUp;
    std::promise<void> windowDone;
    bool holds = false;
    const auto holdUp = [&](int) {
        if (!std::exchange(holds, false))
            return;
        heldUp.set_value();
        // Only a window that waits for this thread makes it wait so long.
        EXPECT_EQ(windowDone.get_future().wait_for(std::chrono::minutes(2)), std::future_status::ready);
    };
    Instance instance(module.type(TypeKind::realTime, 2), kHostRate, {.touched = holdUp});
    TestWindow window;
    const app::EmbeddedEditor editor(instance, window.handle());
    advanceTime(100);
    const os::Surface before = window.picture();

    // The load leaves the window much to catch up with, and the recall, which the host hears of, keeps the
    // core to itself.
    const std::jthread loader([&] {
        instance.loadState(bankWith(R"("kBand3Gain": 1)"));
        app::assign(instance, "Mode=4");
        holds = true;
        app::assign(instance, "A/B=1");
    });
    heldUp.get_future().wait();
    advanceTime(100);
    for (int x = 10; x < 760; x += 50)
        window.moveTo({x, x * 4 / 5});
    instance.meters();
    instance.latency();
    advanceTime(100);
    const os::Surface after = window.picture();
    EXPECT_FALSE(std::equal(before.pixels().begin(), before.pixels().end(), after.pixels().begin()));
    windowDone.set_value();
}

} // namespace
} // namespace tonalith::test
