/*
 * Tests FFTEQBank, which adds FIR processing modes and their latency to the equaliser bank. A test
 * sets bands, mode and FIR length, may call prepareBlock to fix the latency of the coming block,
 * and then processes. The checks cover delay, gain, undisturbed redesigns, clearing of old signal,
 * memory use and audio running beside two redesigning threads.
 */
#include "dsp/FFTEQBank.h"

#include "tests/dsp/BandExamples.h"
#include "tests/support/RandomSignal.h"
#include "tests/support/RealTimeCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace tonalith::test {
namespace {

using Signal = std::vector<double>;
using testing::DoubleNear;
using testing::Each;
using testing::Pointwise;

constexpr std::array kModes{kProcessDigital, kProcessDigitalPlus, kProcessMinimumPhase, kProcessAnaloguePhase,
                            kProcessLinearPhase};

void setBell(EQBank& bank, int row, float hz, float gain)
{
    setRow(bank, row, activeBand(kFilterBell, hz, gain, 0.707f));
}

// Takes the signal by value and filters the copy as one mono block, while the bank keeps its state
// from call to call.
Signal processed(FFTEQBank& bank, Signal signal)
{
    double* const buffers[] = {signal.data()};
    bank.processDouble(buffers, static_cast<int>(signal.size()), 1);
    return signal;
}

// The delay must be less than the number of frames, as it indexes the vector directly.
Signal impulse(int frames, int delay = 0)
{
    Signal signal(frames);
    signal[delay] = 1;
    return signal;
}

TEST(FFTEQBank, FlatBandsOnlyDelayByTheReportedLatency)
{
    FFTEQBank bank;
    for (int taps : {2048, 8192, 32768, 131072}) {
        bank.setFirLength(taps);
        for (const ProcessMode mode : kModes) {
            SCOPED_TRACE(testing::Message() << taps << " taps, mode " << mode);
            bank.setMode(mode);
            // Without this the previous mode's signal could leak into the impulse response
            // measured next.
            bank.forgetSignal();
            // The comparison relies on the order of the modes: from kProcessAnaloguePhase on, half
            // the FIR length is delay, such as 1024 frames for 2048 taps.
            const int latency = mode >= kProcessAnaloguePhase ? taps / 2 : 0;
            EXPECT_EQ(bank.getLatency(), latency);
            EXPECT_EQ(bank.prepareBlock(), latency);

            Signal output = processed(bank, impulse(latency + 100));
            // The exchange reads the peak and sets it to zero, so that the next check can demand
            // near silence from the whole output.
            EXPECT_NEAR(std::exchange(output[latency], 0), 1, 4e-6);
            EXPECT_THAT(output, Each(DoubleNear(0, 1e-12)));
        }
    }
}

TEST(FFTEQBank, EveryModeGivesTheAnalogueGainOnBothChannelsInFloatsToo)
{
    // Long enough to exceed the default FIR length of 8192 taps, so the last frame is in the
    // steady state even in the modes with latency.
    constexpr int kFrames = 8820;
    constexpr float kHz = 15000;
    for (const ProcessMode mode : kModes) {
        FFTEQBank bank;
        setBell(bank, kRowBand1, 3000, -6);
        setBell(bank, kRowBand6, 12000, 12);
        bank.setMode(mode);

        // A cosine on the left and a sine on the right: together they show the gain on every frame.
        std::vector<float> left(kFrames);
        std::vector<float> right(kFrames);
        for (int n = 0; n < kFrames; ++n) {
            left[n] = static_cast<float>(std::cos(toRadians(kHz, 44100) * n));
            right[n] = static_cast<float>(std::sin(toRadians(kHz, 44100) * n));
        }
        float* const buffers[] = {left.data(), right.data()};
        bank.processFloat(buffers, kFrames, 2);

        // Plain digital mode deviates from the analogue curve near Nyquist, and prototypeRatio is
        // the factor that makes up for it. The other modes must hit the curve without help.
        const float shortfall = mode == kProcessDigital ? bank.prototypeRatio(kHz) : 1;
        EXPECT_NEAR(std::hypot(left.back(), right.back()) * shortfall / bank.prototypeMagnitude(kHz), 1,
                    0.002)
            << mode;
    }
}

TEST(FFTEQBank, RedesigningWithoutAChangeDisturbsNeitherChannel)
{
    for (const ProcessMode mode : kModes) {
        FFTEQBank bank;
        FFTEQBank undisturbed;
        for (FFTEQBank* each : {&bank, &undisturbed}) {
            each->setFirLength(2048);
            setBell(*each, kRowBand3, 9000, 9);
            each->setMode(mode);
        }
        Signal left = randomSignal(3000, 1);
        Signal right = left;
        // The reference runs in mono as one block of 3000 frames, so the comparison also covers
        // stereo and blocks of 300.
        const Signal expected = processed(undisturbed, left);
        for (int done = 0; done < 3000; done += 300) {
            double* const buffers[] = {&left[done], &right[done]};
            bank.processDouble(buffers, 300, 2);
            // Setting the values already in force, between blocks, must not restart a convolver or
            // start an audible change.
            bank.setMode(mode);
            bank.setFirLength(2048);
        }
        EXPECT_THAT(left, Pointwise(DoubleNear(1e-13), expected)) << mode;
        EXPECT_THAT(right, Pointwise(DoubleNear(1e-13), expected)) << mode;
    }
}

TEST(FFTEQBank, AConvolverThatWasIdleStartsFromSilence)
{
    // In each pair the second mode leaves idle some processing that the first one uses. Noise
    // fills it, silence passes through the other mode, and on return the old noise must be gone.
    for (const auto& [mode, between] : {std::pair{kProcessLinearPhase, kProcessDigital},
                                        {kProcessMinimumPhase, kProcessDigitalPlus},
                                        {kProcessDigitalPlus, kProcessDigital}}) {
        FFTEQBank bank;
        setBell(bank, kRowBand3, 15000, 9);
        bank.setMode(mode);
        processed(bank, randomSignal(5000, 1));
        bank.setMode(between);
        processed(bank, Signal(2000));
        bank.setMode(mode);
        // 9000 silent frames outlast the 8192 taps, so noise left anywhere in the convolver would
        // have come out.
        EXPECT_THAT(processed(bank, Signal(9000)), Each(DoubleNear(0, 1e-30))) << mode;
    }
}

TEST(FFTEQBank, ForgettingTheSignalOrSettingTheRateSilencesEveryMode)
{
    for (const ProcessMode mode : kModes) {
        FFTEQBank bank;
        setBell(bank, kRowBand3, 100, 9);
        bank.setMode(mode);

        processed(bank, randomSignal(5000, 1));
        // Clearing is measured as real-time work, so it must be fit for the audio thread.
        EXPECT_EQ(realTimeViolations([&] { bank.forgetSignal(); }), 0);
        EXPECT_THAT(processed(bank, Signal(9000)), Each(0.0)) << mode;

        processed(bank, randomSignal(5000, 1));
        bank.setSampleRate(48000);
        EXPECT_THAT(processed(bank, Signal(9000)), Each(0.0)) << mode;
    }
}

TEST(FFTEQBank, APreparedBlockKeepsItsLatencyWhateverIsSetMeanwhile)
{
    FFTEQBank bank;
    bank.setMode(kProcessLinearPhase);
    // prepareBlock fixes the latency for the next block. The shorter FIR set afterwards takes
    // effect one block later, so the impulses come out at 4096 and then at 1024.
    ASSERT_EQ(bank.prepareBlock(), 4096);
    bank.setFirLength(2048);
    EXPECT_THAT(processed(bank, impulse(5000)), Pointwise(DoubleNear(1e-5), impulse(5000, 4096)));
    EXPECT_THAT(processed(bank, impulse(5000)), Pointwise(DoubleNear(1e-5), impulse(5000, 1024)));

    ASSERT_EQ(bank.prepareBlock(), 1024);
    // The same rule holds for a mode without latency: the block already prepared still delays by
    // 1024.
    bank.setMode(kProcessMinimumPhase);
    EXPECT_THAT(processed(bank, impulse(5000)), Pointwise(DoubleNear(1e-5), impulse(5000, 1024)));
}

TEST(FFTEQBank, AnIncompleteSetOfChannelsSkipsTheFir)
{
    FFTEQBank bank;
    bank.setMode(kProcessLinearPhase);
    Signal signal = impulse(10);
    double* const noLeft[] = {nullptr, signal.data()};
    double* const noRight[] = {signal.data(), nullptr};
    // With a missing channel the block must come back unchanged, whereas linear phase would
    // otherwise have delayed the impulse out of these ten frames.
    bank.processDouble(noLeft, 10, 1);
    bank.processDouble(noLeft, 10, 2);
    bank.processDouble(noRight, 10, 2);
    EXPECT_EQ(signal, impulse(10));
}

TEST(FFTEQBank, StaysWithinItsMemoryEvenDuringARedesign)
{
    for (const auto& [length, megabytes] : {std::pair{8192, 4}, {131072, 48}}) {
        const auto peak = peakHeapBytes([taps = length] {
            // Creating the bank on the heap counts its own size too. Switching through the modes
            // makes the peak include the memory a redesign needs beside the design in use.
            const auto bank = std::make_unique<FFTEQBank>();
            bank->setFirLength(taps);
            for (const ProcessMode mode : kModes) {
                bank->setMode(mode);
                processed(*bank, Signal(64));
            }
        });
        EXPECT_LT(peak, megabytes * 1'000'000) << length << " taps";
    }
}

TEST(FFTEQBank, AudioRunsWithoutAllocatingWhileTwoThreadsRedesign)
{
    FFTEQBank bank;
    std::atomic<int> designers = 2;
    const std::jthread modes([&] {
        for (int i = 0; i < 50; ++i) {
            setBell(bank, kRowBand2, 1000.0f + 100.0f * i, 6);
            bank.setMode(kModes[i % kModes.size()]);
        }
        --designers;
    });
    const std::jthread lengths([&] {
        for (int i = 0; i < 12; ++i) {
            // Cycles through 2048, 8192 and 32768 taps and ends on the last, as 11 % 3 is 2.
            bank.setFirLength(2048 << (2 * (i % 3)));
            bank.forgetSignal();
        }
        --designers;
    });

    const Signal input = randomSignal(100, 1);
    Signal left = input;
    Signal right = input;
    double* const buffers[] = {left.data(), right.data()};
    bool sane = true;
    const auto runBlock = [&] {
        left = right = input;
        bank.processDouble(buffers, 100, 2);
        for (int n = 0; n < 100; ++n)
            sane = sane && std::abs(left[n]) < 8 && std::abs(left[n] - right[n]) < 1e-12;
    };
    EXPECT_EQ(realTimeViolations([&] {
                  // Goes on until both designers are done, but for no fewer than 100 blocks if
                  // they finish early.
                  for (int block = 0; designers > 0 || block < 100; ++block)
                      runBlock();
              }),
              0);
    EXPECT_TRUE(sane);
    // The last mode is kModes[49 % 5], linear phase, and the last length 32768 taps, which gives
    // 16384 whichever thread ends first.
    EXPECT_EQ(bank.prepareBlock(), 16384);
}

} // namespace
} // namespace tonalith::test
