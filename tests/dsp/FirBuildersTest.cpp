/*
 * Checks the FIR builders by measuring the frequency response of the taps they return. Bands are
 * put into rows of an EQBank, a builder turns the bank into taps, and the response is compared
 * with the analogue prototype, a circuit formula or a flat line. The workspace and its tables are
 * reused across lengths and modes within a test. Further tests cover the conversion to minimum
 * phase and extreme settings, for which only finite taps are asked.
 */
#include "dsp/FirBuilders.h"

#include "tests/dsp/BandExamples.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace tonalith::test {
namespace {

constexpr std::array kFftModes{kProcessMinimumPhase, kProcessAnaloguePhase, kProcessLinearPhase};

/// The response at any frequency, with time 0 at tap `delay`.
Complex responseAt(std::span<const double> taps, double hz, double rate, int delay = 0)
{
    // Radians per sample. Counting time from `delay` cancels a pure delay, so a filter centred on
    // tap 4096 shows only its own phase.
    const double w = toRadians(hz, rate);
    Complex sum;
    for (int n = 0; n < std::ssize(taps); ++n)
        sum += std::polar(1.0, -w * (n - delay)) * taps[n];
    return sum;
}

/// From 20 Hz to 20 kHz, on and between the builder's bins, wherever the band is above -24 dB.
double worstErrorInDecibels(std::vector<double> taps, const EQ& band, FftTables& tables)
{
    // Zeros double the length and so halve the bin spacing, which is what brings in the points
    // between the builder's bins. The parameter is a copy, so the caller's taps keep their length.
    taps.resize(2 * taps.size());
    std::vector<Complex> bins(taps.size() / 2 + 1);
    realFftForward(taps, bins, tables);

    const AnalogPrototype prototype = band.fillPrototype();
    const double binHz = band.getSampleRate() / static_cast<double>(taps.size());
    double worst = 1;
    for (auto k = static_cast<int>(std::ceil(20 / binHz)); k * binHz <= 20000; ++k) {
        const double wanted = analogMagnitude(prototype, k * binHz);
        const double ratio = std::sqrt(std::norm(bins[k])) / wanted;
        // Taking both the ratio and its inverse counts a response that is too low like one that is
        // too high: 0.5 becomes 2, or 6 dB. A NaN could slip through std::max unnoticed, so it
        // becomes infinity, which every later maximum keeps.
        if (wanted > 0.063)
            worst = std::isfinite(ratio) ? std::max({worst, ratio, 1 / ratio}) : HUGE_VAL;
    }
    return toDecibels(worst);
}

/// An everyday band with no detail finer than `finestHz`. Shift and interaction would make it finer.
BandSettings coarseBand(RandomBands& random, FilterType type, double finestHz)
{
    BandSettings band;
    do {
        band = random.everyday(type);
    } while (std::min(band.frequency, band.frequency / band.q) < finestHz);
    // Cleared only after the loop, since each draw replaces the whole band.
    band.shift = band.musicality = 0;
    return band;
}

TEST(FirBuilders, FftModesFollowTheAnalogueCurveWithinAQuarterDecibel)
{
    RandomBands random;
    FirWorkspace workspace;
    EQBank bank;
    for (const auto& [length, bandCount] : {std::pair{2048, 120}, {8192, 60}, {32768, 12}, {131072, 3}}) {
        for (int i = 0; i < bandCount; ++i) {
            const float rate = i % 4 < 2 ? 44100 : 48000;
            bank.setSampleRate(rate);
            // The limit is 64 builder bins: 2048 taps at 44100 Hz give 1378 Hz, so a band at 2000
            // Hz with a Q of 2, 1000 Hz wide, is drawn again. The type cycles through six values
            // while the rate changes every two rounds.
            setRow(bank, kRowBand1,
                   coarseBand(random, static_cast<FilterType>(kFilterHighPass + i % 6), 64 * rate / length));
            const EQ& band = *bank.section(kRowBand1, 0);
            for (const ProcessMode mode : kFftModes) {
                const auto taps = buildPrototypeFir(bank, length, mode, workspace);
                EXPECT_LE(worstErrorInDecibels(taps, band, workspace.tables), 0.25)
                    << "mode " << mode << ", " << length << " taps at " << rate << ", " << band.settings();
            }
        }
    }
}

TEST(FirBuilders, AnaloguePhaseHasTheCircuitsPhaseAtEverySlopeAndLinearPhaseHasNone)
{
    FirWorkspace workspace;
    EQBank bank;
    bank.setSampleRate(48000);
    for (int order = 1; order <= kMaxOrder; ++order) {
        // 1500 Hz lies exactly on a bin, where a section's response has no real part.
        setRow(bank, kRowLPF, activeBand(kFilterLowPass, 1500, 0, 1, order));
        setRow(bank, kRowHPF, activeBand(kFilterHighPass, 300, 0, 1, 1));
        const auto analogue = buildPrototypeFir(bank, 8192, kProcessAnaloguePhase, workspace);
        const auto linear = buildPrototypeFir(bank, 8192, kProcessLinearPhase, workspace);
        for (double hz : {400.0, 1500.0, 2222.0}) {
            // The low-pass formula has order / 2 second-order sections and one first-order section
            // if the order is odd: order 5 gives two and one. The last divisor is the first-order
            // high-pass at 300 Hz.
            const Complex s(0, hz / 1500);
            const Complex circuit = std::pow(s * s + s + 1.0, -(order / 2)) *
                                    std::pow(s + 1.0, -(order % 2)) / Complex(1, -300 / hz);
            // Dividing complex values tests magnitude and phase together. The linear-phase taps
            // are divided by the bare magnitude instead, so any phase left in them would count as
            // an error.
            EXPECT_LT(std::abs(responseAt(analogue, hz, 48000, 4096) / circuit - 1.0), 0.005) << order;
            EXPECT_LT(std::abs(responseAt(linear, hz, 48000, 4096) / std::abs(circuit) - 1.0), 0.005)
                << order;
        }
    }
}

TEST(FirBuilders, MinimumPhaseMovesZerosInsideTheCircleAndRemovesDelay)
{
    // 1 - 2/z has its zero outside the unit circle, and the same magnitude as 2 - 1/z.
    std::vector<double> taps(100);
    // Starting at tap 40 adds a delay that must vanish along with the swap. Both pairs have the
    // squared magnitude 5 - 4 cos w, hence 1 at DC and 9 at Nyquist.
    taps[40] = 1;
    taps[41] = -2;
    std::vector<double> expected(100);
    expected[0] = 2;
    expected[1] = -1;
    FftTables tables;
    makeMinimumPhase(taps, tables);
    EXPECT_THAT(taps, testing::Pointwise(testing::DoubleNear(1e-12), expected));

    // All-zero taps have no magnitude at any frequency. The result may carry a minute residue, but
    // a NaN would fail the matcher.
    std::vector<double> silence(64);
    makeMinimumPhase(silence, tables);
    EXPECT_THAT(silence, testing::Each(testing::DoubleNear(0, 1e-40)));
}

TEST(FirBuilders, CorrectionDoesNotSmearANotchThatLiesOnABin)
{
    FirWorkspace workspace;
    EQBank bank;
    bank.setSampleRate(48000);
    // With 64 taps at 48000 Hz the bins are 750 Hz apart, so 6000 Hz is exactly bin 8. The 100 Hz
    // steps below also look between the bins.
    setRow(bank, kRowBand2, activeBand(kFilterNotch, 6000, 0, 10));
    bank.rebuild();
    const auto taps = buildCorrectionFir(bank, 64, workspace);
    for (int hz = 100; hz <= 20000; hz += 100)
        EXPECT_NEAR(toDecibels(std::abs(responseAt(taps, hz, 48000))), 0, 0.25) << hz;
}

TEST(FirBuilders, ExtremeBandsAndRatesGiveFiniteResponses)
{
    FirWorkspace workspace;
    EQBank bank;
    // These cutoffs lie above Nyquist at 1000 and 32000 Hz, but far below it at 768000 Hz. The
    // bands that follow all sit at 250 Hz, so their boosts and notches pile up on one frequency.
    setRow(bank, kRowHPF, activeBand(kFilterHighPass, 22000, 0, 10, kMaxOrder));
    setRow(bank, kRowHPF2, activeBand(kFilterHighPass, 22000, 0, 0.707f, kMaxOrder - 1));
    setRow(bank, kRowLPF, activeBand(kFilterLowPass, 10, 0, 10, kMaxOrder));
    for (int row = kRowBand1; row <= kRowBand6; ++row)
        setRow(bank, row, activeBand(row % 2 == 0 ? kFilterBell : kFilterNotch, 250, 36, 40));

    const auto isFinite = testing::Truly([](double tap) { return std::isfinite(tap); });
    for (float rate : {1000.0f, 32000.0f, 768000.0f}) {
        bank.setSampleRate(rate);
        bank.rebuild();
        EXPECT_THAT(buildCorrectionFir(bank, 64, workspace), testing::Each(isFinite)) << rate;
        for (const ProcessMode mode : kFftModes)
            EXPECT_THAT(buildPrototypeFir(bank, 2048, mode, workspace), testing::Each(isFinite)) << rate;
    }
}

} // namespace
} // namespace tonalith::test
