/*
 * Checks how an EQ section filters and, above all, how it moves from one design to the next. Most
 * tests pass a signal and a list of timed changes to render, which splits processing at those
 * frames, and compare the result with a model computed sample by sample. Small changes are
 * expected to glide the coefficients; large ones cross-fade between filters. Both take kRamp
 * frames. The remaining tests look at settings, bypass and the exact return to identity.
 */
#include "dsp/TonalithEQ.h"

#include "tests/dsp/BandExamples.h"
#include "tests/support/RandomSignal.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tonalith::test {
namespace {

using testing::DoubleNear;
using testing::Pointwise;
using Signal = std::vector<double>;

constexpr int kRamp = 1000;

CascadeDesign designOf(FilterType type, float hz, float gain, float q, int order = 2)
{
    return designBand(activeBand(type, hz, gain, q, order), 48000);
}

CascadeDesign plainGain(double gain)
{
    // Only b0 is set, so the single section multiplies its input by `gain` and has no memory.
    return {{{{gain}}}, 1};
}

struct Change {
    int frame;
    CascadeDesign design;
};

// Frames before a change still use the earlier design, and the frame named is the first one after
// setTargetCoefficients. Changes must be in ascending order, because the length of each piece is
// the difference between neighbours. A change at 0 processes an empty piece first.
Signal render(Signal signal, const std::vector<Change>& changes)
{
    TonalithEQ section;
    int done = 0;
    for (const auto& [frame, design] : changes) {
        section.processDouble(std::span(signal).subspan(done, frame - done));
        section.setTargetCoefficients(design);
        done = frame;
    }
    section.processDouble(std::span(signal).subspan(done));
    return signal;
}

/// The textbook recursion, one section after the other.
Signal filtered(Signal signal, const CascadeDesign& design)
{
    // Each section filters the output of the one before, with its own history starting at zero. A
    // design without used sections returns the signal as it came.
    for (const auto& [b0, b1, b2, a1, a2] : design.used()) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& sample : signal) {
            const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = std::exchange(x1, sample);
            y2 = std::exchange(y1, y);
            sample = y;
        }
    }
    return signal;
}

Signal pinkNoise(int frames)
{
    // Three one-pole low-passes with different corners are added, which gives more level towards
    // low frequencies than the plain random signal has.
    Signal noise = randomSignal(frames, 1);
    double low = 0, middle = 0, high = 0;
    for (double& sample : noise) {
        low = 0.998 * low + 0.1 * sample;
        middle = 0.96 * middle + 0.3 * sample;
        high = 0.57 * high + sample;
        sample = low + middle + high;
    }
    return noise;
}

double peak(std::span<const double> signal)
{
    // Both iterators are dereferenced, so the signal must not be empty.
    const auto [lowest, highest] = std::minmax_element(signal.begin(), signal.end());
    return std::max(-*lowest, *highest);
}

TEST(TonalithEQ, SettingsReachTheCurveAtOnceButTheSoundOnlyThroughUpdate)
{
    TonalithEQ section;
    EXPECT_FALSE(section.update());
    EXPECT_FALSE(section.isFlat());

    section.setType(kFilterBell);
    section.setGain(20);
    // Before the bypass is lifted, the curve is 1 with false and already 10, that is 20 dB, with
    // true.
    EXPECT_EQ(section.prototypeMagnitude(1000, false), 1);
    EXPECT_FLOAT_EQ(section.prototypeMagnitude(1000, true), 10);

    section.setBypass(false);
    const Signal noise = pinkNoise(100);
    Signal output = noise;
    section.processDouble(output);
    // The curve has changed but update() has not been called since, so the samples must pass
    // through bit for bit.
    EXPECT_EQ(output, noise);
    EXPECT_FLOAT_EQ(section.prototypeRatio(1000), 10);
    EXPECT_GT(section.prototypePhase(900), 0);

    EXPECT_TRUE(section.update());
    EXPECT_NEAR(section.digitalMagnitude(1000), 10, 0.01);
    section.setAux(3);
    // The aux setting alone gives update() nothing to report.
    EXPECT_FALSE(section.update());

    section.setGain(0);
    EXPECT_TRUE(section.update());
    EXPECT_TRUE(section.isFlat());
}

TEST(TonalithEQ, SmallChangesGlideInAStraightLineFromWhereverTheLastGlideGotTo)
{
    // The input is constant 1, so the output is the gain itself. From 1 towards 3 it has reached 2
    // at frame 500; from there the glide to 0 passes 1 at frame 1000 and ends at 1500. The empty
    // design at 1800 leads back to 1 at 2800.
    const Signal gains = render(Signal(3000, 1.0), {{0, plainGain(3)}, {500, plainGain(0)}, {1800, {}}});
    const std::pair<int, double> expected[] = {{0, 1},        {1, 1.002}, {500, 2},  {1000, 1},
                                               {1499, 0.002}, {1500, 0},  {1800, 0}, {2300, 0.5},
                                               {2799, 0.999}, {2800, 1}};
    for (const auto& [frame, gain] : expected)
        EXPECT_NEAR(gains[frame], gain, 1e-12) << frame;
}

TEST(TonalithEQ, PolesGlideTooAndEndOnTheTarget)
{
    const CascadeDesign to{{{{0.5, 0.2, 0.1, -0.9, 0.3}}}, 1};
    const auto [b0, b1, b2, a1, a2] = to.sections[0];
    const Signal x = pinkNoise(1500);
    const Signal y = render(x, {{0, to}});
    for (int n = 2; n < 1500; ++n) {
        const double target = b0 * x[n] + b1 * x[n - 1] + b2 * x[n - 2] - a1 * y[n - 1] - a2 * y[n - 2];
        // Gliding every coefficient from identity equals blending the input with the target
        // recursion, provided both use the actual past outputs y. The loop starts at 2 because the
        // recursion needs two earlier samples.
        ASSERT_NEAR(y[n], std::lerp(x[n], target, std::min(n, kRamp) / 1000.0), 1e-12) << n;
    }
}

TEST(TonalithEQ, LargeChangesFadeTheOldOutputOutAndTheInputIntoTheNewFilter)
{
    const CascadeDesign from = designOf(kFilterHighPass, 200, 0, 2, 5);
    const CascadeDesign to = designOf(kFilterLowPass, 3000, 0, 1, 8);
    const auto fadeIn = [](int frame, int start) { return std::clamp((frame - start) / 1000.0, 0.0, 1.0); };

    // The second change arrives during the first fade, and so starts where that ends.
    const Signal input = pinkNoise(3000);
    // Each filter starts from rest and its input is faded in, while the output of its predecessor
    // is faded out. The first predecessor is identity, so its output is the input itself.
    Signal intoFrom = input, intoTo = input, expected = input;
    for (int n = 0; n < 3000; ++n) {
        intoFrom[n] *= fadeIn(n, 0);
        intoTo[n] *= fadeIn(n, kRamp);
    }
    const Signal outOfFrom = filtered(intoFrom, from), outOfTo = filtered(intoTo, to);
    for (int n = 0; n < 3000; ++n)
        expected[n] = (1 - fadeIn(n, 0)) * input[n] + (1 - fadeIn(n, kRamp)) * outOfFrom[n] + outOfTo[n];

    // The gain of 9 set at frame 300 is replaced at 400, before the first fade ends at 1000, so it
    // must never be heard.
    EXPECT_THAT(render(input, {{0, from}, {300, plainGain(9)}, {400, to}}),
                Pointwise(DoubleNear(1e-9), expected));
}

TEST(TonalithEQ, NoChangeOfEverydaySettingsBursts)
{
    const Signal noise = pinkNoise(16000);
    const auto overshoot = [&](const CascadeDesign& from, const CascadeDesign& to) {
        // The yardstick is the loudest of the input and the two settled outputs. Only a peak above
        // all three counts as a burst.
        const double settled =
            std::max({peak(noise), peak(filtered(noise, from)), peak(filtered(noise, to))});
        return toDecibels(peak(render(noise, {{0, from}, {8000, to}})) / settled);
    };
    EXPECT_LT(overshoot({}, designOf(kFilterLowPass, 100, 0, 0.707f, 8)), 1);

    RandomBands random;
    for (int i = 0; i < 200; ++i) {
        const BandSettings from = random.everyday(static_cast<FilterType>(kFilterHighPass + i % 7));
        // The two indices run through all 49 pairs of types in the first 49 rounds: round 10 goes
        // from type 3 to type 1, counted from the high-pass.
        BandSettings to = random.everyday(static_cast<FilterType>(kFilterHighPass + i / 7 % 7));
        to.bypass = i % 5 == 0;
        // Even rounds keep the new frequency within an octave of the old one, so that near moves
        // are tried as well as arbitrary jumps.
        if (i % 2 == 0)
            to.frequency =
                std::min(from.frequency * static_cast<float>(random.logarithmic(0.5, 2)), 18000.0f);
        EXPECT_LT(overshoot(designBand(from, 48000), designBand(to, 48000)), 1) << from << " to " << to;
    }
}

TEST(TonalithEQ, IdentityIsExactOnceReached)
{
    const Signal noise = pinkNoise(2 * kRamp);
    for (bool immediate : {false, true}) {
        TonalithEQ section;
        section.setTargetCoefficients(designOf(kFilterBell, 5000, 12, 1));
        Signal output = noise;
        // 2000 frames, so the move to the bell is over before the identity is requested.
        section.processDouble(output);

        section.setIdentity(immediate);
        output = noise;
        section.processDouble(output);
        const int settled = immediate ? 0 : kRamp;
        // Without `immediate` the first kRamp frames must still differ from the input; with it
        // they must already be equal.
        EXPECT_EQ(std::equal(noise.begin(), noise.begin() + kRamp, output.begin()), immediate);
        EXPECT_TRUE(std::equal(noise.begin() + settled, noise.end(), output.begin() + settled));
    }
}

TEST(TonalithEQ, FloatsAreFilteredLikeDoublesButASettledBypassSkipsThem)
{
    const CascadeDesign design = designOf(kFilterHighPass, 300, 0, 1, 3);
    const Signal noise = pinkNoise(2 * kRamp);
    TonalithEQ section;
    section.setBypass(false);
    section.setTargetCoefficients(design);
    std::vector<float> floats(noise.begin(), noise.end());
    section.processFloat(floats);
    EXPECT_THAT(floats, Pointwise(DoubleNear(1e-5), render(noise, {{0, design}})));

    // The high-pass remains the target and has settled, so unchanged floats show that it is
    // skipped, not that it happens to be flat.
    section.setBypass(true);
    const std::vector<float> before = floats;
    section.processFloat(floats);
    EXPECT_EQ(floats, before);
}

} // namespace
} // namespace tonalith::test
