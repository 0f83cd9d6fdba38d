/*
 * Drives a whole core through the calls of a host and an editor, and reads back from the filter
 * sections what has arrived there. Parameter changes pass through a throttle before the filters
 * are redesigned, so the tests move the clock by hand and compare the designed response with the
 * settings. Others cover the timer that cores share and the isolation of a band during a gesture.
 */
#include "tests/core/CoreRig.h"

#include "core/RebuildThrottle.h"
#include "dsp/EQBank.h"
#include "dsp/ProcessMode.h"
#include "platform/os/Clock.h"
#include "tests/support/Environment.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace tonalith::test {
namespace {

// Reads the settings that the filters were given, not the parameters, so a wrong mapping between
// the two shows.
BandSettings rowOf(const CoreRig& rig, int row)
{
    return rig.core.getBandSection(row, 0)->settings();
}

/// The gain that band 3 has been designed for, whatever its settings are now.
long designedGain(const CoreRig& rig)
{
    // 450 Hz is the default centre of band 3, where a bell's response equals its gain. Rounding
    // gives back the whole decibels that the tests set.
    return std::lround(20 * std::log10(rig.core.getBandSection(kRowBand3, 0)->digitalMagnitude(450)));
}

std::vector<int> activeRows(const CoreRig& rig)
{
    std::vector<int> rows;
    for (int row = 0; row < EQBank::kRows; ++row)
        if (!rowOf(rig, row).bypass)
            rows.push_back(row);
    return rows;
}

/// To the start of a tick of every throttle rate.
void advanceToWholeSecond()
{
    // On a whole second this moves on by a full one, so a test begins in a later tick than any
    // change made before it. From 12340 ms it moves 660.
    advanceTime(1000 - static_cast<int>(os::tickCount() % 1000));
}

TEST(Plug, IntroducesItselfAndPassesTheWheelOn)
{
    CoreRig rig;
    const AEffect& record = *rig.core.getAeffect();
    EXPECT_EQ(record.uniqueID, 0x544E6C68);
    EXPECT_EQ(record.flags, 0x1030 | effFlagsHasEditor);
    EXPECT_EQ(rig.core.dispatcher(effGetParamName, kBand4Q), "Band4 Q");
    EXPECT_EQ(rig.core.getInputProperties(1)->label, "Input 2");
    EXPECT_FALSE(rig.core.getOutputProperties(2));

    const auto wheel = [](Plug& core, const char(&code)[5], float distance) {
        return core.vendorSpecific(fourCharacterCode(code), fourCharacterCode("Whee"), nullptr, distance);
    };
    // An editor that cannot be created must not take the core down with it; the wheel is then
    // simply not handled.
    Plug bare({}, [](Plug&) -> std::unique_ptr<AEffEditor> { throw std::bad_alloc(); });
    EXPECT_EQ(wheel(rig.core, "stCA", 1), 1);
    EXPECT_EQ(wheel(rig.core, "stCa", 1), 1);
    // The recording editor accepts only upward movement, so this 0 is its own answer passed back
    // to the host.
    EXPECT_EQ(wheel(rig.core, "stCA", -1), 0);
    EXPECT_EQ(wheel(rig.core, "else", 1), 0);
    EXPECT_EQ(wheel(bare, "stCA", 1), 0);
}

TEST(Plug, EachParameterReachesItsOwnRow)
{
    CoreRig rig;
    const std::pair<int, float> settings[] = {
        {kHPFBypass, 0},       {kHPFFrequency, 30}, {kHPFResonance, 2},  {kHPFOrder, 48},
        {kLPFFrequency, 9000}, {kLPFResonance, 3},  {kLPFOrder, 6},      {kHPF2Frequency, 20},
        {kHPF2Order, 24},      {kBand1Gain, 9},     {kBand1Shift, 40},   {kBand2Frequency, 20000},
        {kBand2Type, 1},       {kBand3Bypass, 1},   {kBand4Q, 5},        {kBand5Gain, -18},
        {kBand6Type, 1},       {kBand6Shift, -30},  {kMusicality, 1.5f}, {kScale, 36},
        {kFShift, 200}};
    for (const auto& [index, natural] : settings)
        rig.set(index, natural);

    // Row 0 is the first high-pass, rows 1 to 6 are the bands, and 7 and 8 are the low-pass and
    // the second high-pass. Slopes become orders at 6 dB each, so 48 gives 8. A scale of 36
    // doubles the gains, 9 to 18. The shift doubles band frequencies up to a limit of 22000, which
    // 20000 meets, while the pass filters keep theirs.
    const BandSettings rows[] = {
        {kFilterHighPass, 8, false, 30, 0, 2, 0.5f, 0},
        {kFilterLowShelf, 2, false, 160, 18, 0.707f, 40, 1.5f},
        {kFilterNotch, 2, false, 22000, 0, 0.707f, 0.5f, 1.5f},
        {kFilterBell, 2, true, 900, 0, 0.707f, 0.5f, 1.5f},
        {kFilterBell, 2, false, 4000, 0, 5, 0.5f, 1.5f},
        {kFilterBell, 2, false, 16000, -36, 0.707f, 0.5f, 1.5f},
        {kFilterBell, 2, false, 22000, 0, 0.707f, -30, 1.5f},
        {kFilterLowPass, 1, true, 9000, 0, 3, 0.5f, 0},
        {kFilterHighPass, 4, true, 20, 0, 0.707f, 0.5f, 0},
    };
    const auto numbers = [](const BandSettings& band) {
        return std::vector<double>{1.0 * band.order, band.gain, band.q, band.shift, band.musicality};
    };
    for (int row = 0; row < EQBank::kRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(rowOf(rig, row).type, rows[row].type);
        EXPECT_EQ(rowOf(rig, row).bypass, rows[row].bypass);
        // Compared as a ratio, because one absolute tolerance cannot suit both 20 and 22000 Hz.
        EXPECT_NEAR(rowOf(rig, row).frequency / rows[row].frequency, 1, 1e-5);
        EXPECT_THAT(numbers(rowOf(rig, row)),
                    testing::Pointwise(testing::DoubleNear(0.01), numbers(rows[row])));
    }
}

TEST(Plug, TheSampleRateReachesTheFiltersOnResume)
{
    CoreRig rig;
    rig.drag(kBand3Gain, 0.75f);
    rig.core.setSampleRate(96000);
    // A new rate is only noted at first; the filters keep running at the old one until the host
    // resumes.
    EXPECT_EQ(rig.core.getBandSection(3, 1)->getSampleRate(), 48000);

    rig.forgetCalls();
    rig.core.dispatcher(effMainsChanged, 1);
    EXPECT_EQ(rig.core.getBandSection(3, 1)->getSampleRate(), 96000);
    // 0.75 of the range from -18 to 18 dB is 9 dB, and the redesign at the new rate has to keep
    // it.
    EXPECT_EQ(designedGain(rig), 9);
    EXPECT_EQ(rig.editor->preferenceCalls, 1);
    EXPECT_THAT(rig.hostCalls, testing::ElementsAre(HostCall{audioMasterWantMidi}));
}

TEST(Throttle, AHeldBackChangeFollowsOnTheTimerAfterEnoughFramesOrAtTheEndOfAGesture)
{
    CoreRig rig;
    advanceToWholeSecond();
    rig.set(kBand3Gain, 1);
    // The first change of a tick is carried out at once, and this second one has to wait for the
    // timer.
    rig.set(kBand3Gain, 2);
    advanceTime(24);
    EXPECT_EQ(designedGain(rig), 1);
    advanceTime(11);
    EXPECT_EQ(designedGain(rig), 2);

    // The clock stands still from here on, so only the count of frames can let a change through:
    // 4095 are too few, and one more is enough.
    rig.render(noise(4095));
    rig.set(kBand3Gain, 3);
    EXPECT_EQ(designedGain(rig), 2);
    rig.render(noise(1));
    rig.set(kBand3Gain, 4);
    rig.set(kBand3Gain, 5);
    EXPECT_EQ(designedGain(rig), 4);

    // The end of a gesture does not wait for the throttle, so the last value is never left behind.
    rig.core.endEdit(kBand3Gain);
    EXPECT_EQ(designedGain(rig), 5);
}

TEST(Throttle, TheFFTModesWaitAsLongAsPreferredAndTheHostHearsTheLatencyOnce)
{
    for (const auto& [throttle, period] : {std::pair{0, 100}, {1, 50}, {2, 25}}) {
        CoreRig rig({{"FFT Update throttle", throttle}});
        advanceToWholeSecond();
        rig.set(kMode, kProcessMinimumPhase);
        // Minimum phase uses up the tick and has no latency. Linear phase is therefore held back,
        // and the latency stays 0 until the period is over.
        rig.set(kMode, kProcessLinearPhase);
        advanceTime(period - 1);
        EXPECT_EQ(rig.core.getAeffect()->initialDelay, 0);
        advanceTime(21);
        EXPECT_EQ(rig.core.getAeffect()->initialDelay, 4096);
        advanceTime(200);
        EXPECT_THAT(rig.hostCalls, testing::ElementsAre(HostCall{audioMasterIOChanged}));
    }
}

TEST(Throttle, KeepsItsRateAfterWeeksOfRunning)
{
    // The clock times the rate passes 32 bits in the middle of the first tick, and the clock itself in the
    // second.
    for (const std::uint32_t start : {107'374'175u, 4'294'967'275u}) {
        RebuildThrottle throttle;
        EXPECT_TRUE(throttle.admit(start, 40, false));
        // 25 ms make one tick at 40 per second, and both starts lie exactly on a tick. In the
        // second case start + 25 wraps round to 4, so a new tick has to be recognised by being
        // different, not by being greater.
        EXPECT_FALSE(throttle.admit(start + 20, 40, false));
        EXPECT_TRUE(throttle.admit(start + 25, 40, false));

        // Two of these add up to more than an int can hold. The total must still count as enough
        // frames, since the time alone would refuse the change.
        for (int block = 0; block < 2; ++block)
            throttle.countFrames(std::numeric_limits<int>::max());
        EXPECT_TRUE(throttle.admit(start + 25, 40, false));
    }
}

TEST(InstanceTimer, OneTimerServesWhicheverCoresAreLeft)
{
    std::optional<Plug> first(std::in_place);
    std::optional<Plug> second(std::in_place);
    EXPECT_EQ(runningTimers(), 1);

    // The core that was there when the timer started goes first, and the timer must go on serving
    // the other.
    first.reset();
    second->setParameter(kMode, 1);
    advanceTime(200);
    EXPECT_EQ(second->getAeffect()->initialDelay, 4096);
    second.reset();
    EXPECT_EQ(runningTimers(), 0);
}

TEST(AutoListen, IsolatesTheBandUntilTheGestureEnds)
{
    const std::tuple<int, int, FilterType> cases[] = {{kBand1Frequency, 1, kFilterLowPass},
                                                      {kBand3Q, 3, kFilterBandPass},
                                                      {kBand6Frequency, 6, kFilterHighPass}};
    CoreRig rig({{"AutoListen Gain", 1}, {"AutoListen Q", 1}});
    // Gives the state something to lose: the high-pass is on, and band 3 is off and of another
    // type, yet it must be heard while it is isolated.
    rig.set(kHPFBypass, 0);
    rig.set(kBand3Bypass, 1);
    rig.set(kBand3Type, 1);

    for (const auto& [index, row, type] : cases) {
        const BandSettings before = rowOf(rig, row);
        rig.set(kAutoListenMode, 1);
        rig.core.beginEdit(index);
        EXPECT_EQ(activeRows(rig), std::vector{row});
        EXPECT_EQ(rowOf(rig, row).type, type);
        EXPECT_EQ(rowOf(rig, row).gain, 12);
        EXPECT_EQ(rowOf(rig, row).q, 12);

        // The mode is switched off before the gesture ends, so restoring must depend on the
        // gesture and not on the mode.
        rig.set(kAutoListenMode, 0);
        rig.core.endEdit(index);
        EXPECT_EQ(activeRows(rig), (std::vector{0, 1, 2, 4, 5, 6}));
        EXPECT_EQ(rowOf(rig, row), before);
    }
}

TEST(AutoListen, LeavesOtherGesturesAlone)
{
    CoreRig rig({{"AutoListen Ignores Q", 1}});
    // Begun while the mode is off, this gesture must not be isolated when the mode comes on.
    rig.core.beginEdit(kBand4Frequency);
    rig.set(kAutoListenMode, 1);
    for (const int index : {kBand4Q, kBand4Gain, kHPFFrequency, kGUIEQGraph})
        rig.core.beginEdit(index);
    // All six bands are still active; isolation would have left one row.
    EXPECT_EQ(activeRows(rig).size(), 6u);
}

} // namespace
} // namespace tonalith::test
