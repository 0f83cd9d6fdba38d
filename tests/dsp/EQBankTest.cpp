/*
 * Exercises EQBank from its setters through rebuild to the processed audio. Setters just store
 * values, rebuild designs the sections, and processing moves the sound to the new design over some
 * frames. The tests compare output with the analogue curves, demand bit-identical results for
 * different block sizes, follow tails down to exact zero, and run audio while other threads
 * redesign.
 */
#include "dsp/EQBank.h"

#include "tests/dsp/BandExamples.h"
#include "tests/support/RandomSignal.h"
#include "tests/support/RealTimeCheck.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

namespace tonalith::test {
namespace {

using Signal = std::vector<double>;

/// Thirteen sections in all nine rows, every frequency multiplied by `shift`.
void setAllRows(EQBank& bank, float shift = 1)
{
    const BandSettings bands[] = {
        activeBand(kFilterHighPass, 60, 0, 1, 5),    activeBand(kFilterLowShelf, 120, 4, 1),
        activeBand(kFilterBell, 300, -6, 2),         activeBand(kFilterNotch, 700, 0, 4),
        activeBand(kFilterBell, 2000, 9, 1),         activeBand(kFilterBell, 4000, -3, 3),
        activeBand(kFilterHighShelf, 6000, 5, 0.5),  activeBand(kFilterLowPass, 9000, 0, 1, 4),
        activeBand(kFilterHighPass, 40, 0, 0.7f, 3),
    };
    for (int row = 0; row < EQBank::kRows; ++row) {
        setRow(bank, row, bands[row]);
        // Overrides the frequency that setRow has just stored. Nothing is designed until the
        // single rebuild after the loop, so the rows change together.
        bank.setFrequency(bands[row].frequency * shift, row);
    }
    bank.rebuild();
}

// Works in place and cuts the signal into blocks, the last of which may be shorter. Both spans
// must have the same length, since just the left one is measured.
template <typename Sample>
void process(EQBank& bank, std::span<Sample> left, std::span<Sample> right, int blockFrames)
{
    for (std::size_t start = 0; start < left.size(); start += blockFrames) {
        const std::array buffers{&left[start], &right[start]};
        const int frames = std::min(blockFrames, static_cast<int>(left.size() - start));
        if constexpr (std::is_same_v<Sample, float>)
            bank.processFloat(buffers.data(), frames, 2);
        else
            bank.processDouble(buffers.data(), frames, 2);
    }
}

void settle(EQBank& bank)
{
    // Silence for twice the ramp length lets a pending change of design finish, so that the next
    // one starts from rest.
    Signal left(2 * DF1Cascade::kRampFrames), right = left;
    process<double>(bank, left, right, 512);
}

TEST(EQBank, SettersReachTheChosenChannelsAndDesignNothing)
{
    EQBank bank;
    // Row 9 and channel 2 are the first indices past the end; negative ones must be refused too.
    for (const auto& [row, channel] : {std::pair{9, 0}, {0, 2}, {-1, 0}, {0, -1}})
        EXPECT_EQ(bank.section(row, channel), nullptr);

    const BandSettings band{kFilterBell, 1, false, 500, 6, 3, -20, 6};
    setRow(bank, kRowBand3, band);
    // Naming a channel changes that one alone, whereas setRow above reached both.
    bank.setGain(-2, kRowBand3, 1);
    EXPECT_EQ(bank.section(kRowBand3, 0)->settings(), band);
    EXPECT_EQ(bank.section(kRowBand3, 1)->getGain(), -2);
    EXPECT_EQ(bank.section(kRowBand3, 1)->getQ(), 3);
    EXPECT_EQ(bank.section(kRowBand4, 0)->settings(), BandSettings{});
    // Gain is still one here, because rebuild has not run since the setters.
    EXPECT_EQ(bank.section(kRowBand3, 0)->digitalMagnitude(500), 1);

    bank.rebuild();
    // Channel 1 stores a gain of -2, yet its design shows 6 dB, the gain of channel 0.
    EXPECT_NEAR(toDecibels(bank.section(kRowBand3, 1)->digitalMagnitude(500)), 6, 0.01);

    // The row's interaction narrows a bell from 2 to 3.454. Once the row is a notch the Q comes
    // back unchanged, with no rebuild in between.
    EXPECT_NEAR(bank.trueQ(2, kRowBand3), 3.454, 1e-3);
    bank.setType(kFilterNotch, kRowBand3);
    EXPECT_EQ(bank.trueQ(2, kRowBand3), 2);
}

TEST(EQBank, ASineComesOutAtTheLevelOfAllNineCurvesAtWhateverRateWasSetLast)
{
    EQBank bank;
    setAllRows(bank);
    for (float rate : {44100.0f, 96000.0f}) {
        bank.setSampleRate(rate);
        bank.rebuild();
        for (float hz : {50.0f, 320.0f, 2500.0f, 9000.0f}) {
            // The signal must be long enough for the change of design and the filters' own
            // transients to fade before its last frame is read.
            Signal left(20000), right = left;
            for (std::size_t n = 0; n < left.size(); ++n) {
                // Cosine and sine are a quarter turn apart, so the hypotenuse of one output frame
                // is the amplitude, whatever the phase shift of the filters.
                left[n] = std::cos(toRadians(hz, rate) * n);
                right[n] = std::sin(toRadians(hz, rate) * n);
            }
            process<double>(bank, left, right, 64);

            // Cascaded rows multiply their magnitudes, which makes the product of the nine curves
            // the expected gain.
            double wanted = 1;
            for (int row = 0; row < EQBank::kRows; ++row)
                wanted *= bank.section(row, 0)->prototypeMagnitude(hz, false);
            EXPECT_NEAR(toDecibels(std::hypot(left.back(), right.back()) / wanted), 0, 0.15) << hz;
        }
    }
}

TEST(EQBank, SettingTheRateForgetsTheSignalEvenInTheMiddleOfAFade)
{
    EQBank bank;
    setAllRows(bank);
    settle(bank);
    // Moves the frequencies to 0.3 of their value after the bank has settled, so the following
    // noise runs through a fresh change and leaves both filter memory and transition state to be
    // cleared.
    setAllRows(bank, 0.3f);
    Signal left = randomSignal(500, 1), right = left;
    process<double>(bank, left, right, 64);

    bank.setSampleRate(48000);
    left = right = Signal(500);
    process<double>(bank, left, right, 64);
    // The comparison is exact: the smallest remainder of the old signal would fail it.
    EXPECT_EQ(left, Signal(500));
}

TEST(EQBank, OnlyTheGivenChannelsAreTouchedAndEachSoundsAsItDoesInStereo)
{
    const Signal noise = randomSignal(300, 1);
    const auto render = [&](int channels, bool withFirst) {
        EQBank bank;
        setAllRows(bank);
        std::vector<Signal> signals(3, noise);
        // A null pointer stands for a missing first channel; the second must then still sound as
        // it does in stereo.
        const std::array buffers{withFirst ? signals[0].data() : nullptr, signals[1].data(),
                                 signals[2].data()};
        // A block of zero frames must leave the signal and the filter state alone, or the next
        // call would differ.
        bank.processDouble(buffers.data(), 0, channels);
        bank.processDouble(buffers.data(), 300, channels);
        return signals;
    };
    const Signal wet = render(2, true)[0];
    EXPECT_NE(wet, noise);
    EXPECT_EQ(render(1, true), (std::vector{wet, noise, noise}));
    // The third buffer stays dry because the bank handles two channels.
    EXPECT_EQ(render(3, true), (std::vector{wet, wet, noise}));
    EXPECT_EQ(render(2, false), (std::vector{noise, wet, noise}));
}

TEST(EQBank, TheBlockSizeChangesNoBitThroughGlidesFadesAndTheEndOfTheTail)
{
    const auto render = [](int blockFrames) {
        EQBank bank;
        Signal left = randomSignal(4000, 1), right = randomSignal(4000, 2);
        left.resize(30000);
        right.resize(30000);
        int done = 0;
        // The four parts add up to 30000 frames, and the redesigns fall on the same frames for
        // each block size, so a difference can come just from how the blocks are cut. Noise ends
        // at frame 4000; the rest is tail.
        for (const auto& [shift, frames] :
             {std::pair{1.0f, 333}, {1.2f, 1100}, {0.3f, 1500}, {2.0f, 27067}}) {
            setAllRows(bank, shift);
            process(bank, std::span(left).subspan(done, frames), std::span(right).subspan(done, frames),
                    blockFrames);
            done += frames;
        }
        return std::pair(left, right);
    };
    const auto whole = render(30000);
    EXPECT_EQ(whole.first.back(), 0);
    // Comparing inside EXPECT_TRUE demands equal samples without printing 60000 numbers on
    // failure.
    for (int blockFrames : {1, 37, 1000})
        EXPECT_TRUE(render(blockFrames) == whole) << blockFrames;
}

template <typename Sample>
void expectTailToEndWithoutSubnormals()
{
    EQBank bank;
    setAllRows(bank);
    std::vector<Sample> left(60000), right = left;
    // The impulse arrives after 3000 silent frames, so a bank that has gone quiet must wake up
    // within the block, and then decay to zero before the block ends. A recursive filter left
    // alone would pass through subnormal numbers on the way.
    left[3000] = right[3000] = 100;
    process<Sample>(bank, left, right, 60000);
    EXPECT_EQ(
        std::count_if(left.begin(), left.end(), [](Sample x) { return std::fpclassify(x) == FP_SUBNORMAL; }),
        0);
    EXPECT_EQ(left.back(), 0);
}

TEST(EQBank, TailsEndInExactSilenceEvenWithinOneLongBlock)
{
    expectTailToEndWithoutSubnormals<double>();
    expectTailToEndWithoutSubnormals<float>();
}

TEST(EQBank, ChannelsStayIdenticalAndAudioAllocatesNothingWhileOtherThreadsRedesignAndDraw)
{
    EQBank bank;
    std::atomic<bool> finished = false;
    // Both threads are declared after the bank and the flag they use, so they are joined before
    // those are destroyed.
    const std::jthread designer([&] {
        RandomBands random;
        for (int i = 0; i < 100; ++i)
            setAllRows(bank, static_cast<float>(random.logarithmic(0.3, 2)));
        finished = true;
    });
    const std::jthread editor([&] {
        while (!finished)
            EXPECT_TRUE(std::isfinite(bank.section(kRowHPF, 0)->prototypeMagnitude(100, true)));
    });

    const Signal noise = randomSignal(64, 1);
    Signal left = noise, right = noise;
    bool identical = true;
    const int violations = realTimeViolations([&] {
        // Runs at least once, even if the designer has already finished. The channels get the same
        // input, so if one took over a new design before the other, their outputs would differ.
        do {
            left = right = noise;
            process<double>(bank, left, right, 16);
            identical = identical && left == right;
        } while (!finished);
    });
    EXPECT_TRUE(identical);
    EXPECT_EQ(violations, 0);
}

} // namespace
} // namespace tonalith::test
