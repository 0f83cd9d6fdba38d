/*
 * Pins the analogue prototypes of the bands to values that can be worked out by hand.
 * buildAnalogPrototype turns BandSettings into sections, and analogMagnitude and analogPhase read
 * them at a frequency in hertz. Further tests cover how shift and interaction reshape the Q that
 * the sections get.
 */
#include "dsp/AnalogPrototype.h"

#include "tests/dsp/BandExamples.h"

#include <gtest/gtest.h>

namespace tonalith::test {
namespace {

using std::numbers::pi;

double decibelsAt(const BandSettings& band, double hz)
{
    return toDecibels(analogMagnitude(buildAnalogPrototype(band), hz));
}

TEST(AnalogPrototype, EachTypeHasItsLandmarks)
{
    // With Q 1 the band edges lie at 1000 * (sqrt(1.25) -+ 0.5), or 618.034 and 1618.034 Hz, where
    // a bell has half its decibels and a band-pass or notch half its power. Order 5 gives two
    // sections of Q 10, 20 dB apiece at the corner, and a first-order one at -3.0103 dB.
    const struct {
        BandSettings band;
        double hz, decibels;
    } landmarks[] = {
        {activeBand(kFilterNone, 1000, 12, 1), 0, 0},
        {{.type = kFilterHighPass, .order = 8, .bypass = true}, 0, 0},
        {activeBand(kFilterBell, 1000, 12, 1), 1000, 12},
        {activeBand(kFilterBell, 1000, -12, 1), 618.034, -6},
        {activeBand(kFilterBandPass, 1000, 12, 1), 1000, 12},
        {activeBand(kFilterBandPass, 1000, 0, 1), 1618.034, -3.0103},
        {activeBand(kFilterNotch, 1000, 12, 1), 618.034, -3.0103},
        {activeBand(kFilterAllPass, 1000, 12, 3), 900, 0},
        {activeBand(kFilterLowShelf, 1000, 9, 2), 0, 9},
        {activeBand(kFilterLowShelf, 1000, 9, 2), 1e6, 0},
        {activeBand(kFilterLowShelf, 1000, 0, 9), 1100, 0},
        {activeBand(kFilterHighShelf, 1000, -9, 2), 0, 0},
        {activeBand(kFilterHighShelf, 1000, -9, 2), 1e6, -9},
        {activeBand(kFilterHighPass, 1000, 6, 5, 1), 1000, -3.0103},
        {activeBand(kFilterLowPass, 1000, 6, 5, 1), 0, 0},
        {activeBand(kFilterLowPass, 1000, 6, 5, 3), 0, 6},
        {activeBand(kFilterHighPass, 1000, 6, 5, 8), 1e6, 6},
        {activeBand(kFilterLowPass, 1000, 0, 10, 5), 1000, 2 * 20 - 3.0103},
        {activeBand(kFilterHighPass, 1000, 0, 1, 7), 1, 7 * -60},
    };
    for (const auto& [band, hz, decibels] : landmarks)
        EXPECT_NEAR(decibelsAt(band, hz), decibels, 1e-3) << band << " at " << hz;
}

TEST(AnalogPrototype, ShiftTradesTheZerosResonanceForThePolesAndACutUndoesTheBoost)
{
    BandSettings boost = activeBand(kFilterLowShelf, 1, 16, 2);
    boost.shift = 50;
    const AnalogSection section = buildAnalogPrototype(boost).sections[0];
    // Shift 50 moves half of what Q has above 0.7071 from the zeros to the poles: (2 - 0.7071) / 2
    // = 0.64645, so 2 becomes 1.35355 and 2.64645.
    EXPECT_NEAR(std::sqrt(section.b0) / section.b1, 1.35355, 1e-4);
    EXPECT_NEAR(std::sqrt(section.a0) / section.a1, 2.64645, 1e-4);

    BandSettings cut = boost;
    cut.gain = -boost.gain;
    for (double hz : {0.5, 1.0, 2.5})
        EXPECT_NEAR(decibelsAt(cut, hz), -decibelsAt(boost, hz), 1e-9);

    // This Q lies below 0.7071 and leaves nothing to trade, so shift must change nothing.
    boost.q = 0.5;
    EXPECT_EQ(buildAnalogPrototype(boost), buildAnalogPrototype(activeBand(kFilterLowShelf, 1, 16, 0.5)));
}

TEST(AnalogPrototype, InteractionNarrowsABellSmoothlyAllTheWayToZeroGain)
{
    const double sixDecibels = std::pow(10, -6 / 20.0);
    EXPECT_NEAR(trueQ(std::pow(10, 12 / 40.0), 1, sixDecibels), 2.224, 1e-3);
    EXPECT_NEAR(trueQ(std::pow(10, -12 / 40.0), 1, sixDecibels), 2.224, 1e-3);
    EXPECT_DOUBLE_EQ(trueQ(3, 2, 1), 2);
    EXPECT_EQ(trueQ(1, 2, sixDecibels), 2);
    // Beside a gain of one the limit is Q / sqrt(0.5012), here 70.6, although exactly one returns
    // Q unchanged. The offset 3e-16 rounds to the first double above one.
    for (double offset : {1e-6, -1e-12, 3e-16})
        EXPECT_NEAR(trueQ(1 + offset, 50, sixDecibels), 50 / std::sqrt(sixDecibels), 1e-3) << offset;

    const BandSettings narrowed = withInteraction(activeBand(kFilterBell, 1000, 12, 1), 6);
    EXPECT_NEAR(decibelsAt(narrowed, 800), decibelsAt(activeBand(kFilterBell, 1000, 12, 2.224f), 800), 0.01);
}

TEST(AnalogPrototype, PassFiltersTurnAnEighthOfACirclePerOrderAtTheirCorner)
{
    for (int order = 1; order <= kMaxOrder; ++order) {
        const auto phaseAtCorner = [order](FilterType type) {
            return analogPhase(buildAnalogPrototype(activeBand(type, 1500, 0, 2, order)), 1500);
        };
        // Order 5 reaches 5 pi / 4, beyond pi, so the phases of the sections must add up without
        // wrapping.
        EXPECT_NEAR(phaseAtCorner(kFilterLowPass), -order * pi / 4, 1e-9) << order;
        EXPECT_NEAR(phaseAtCorner(kFilterHighPass), order * pi / 4, 1e-9) << order;
    }
}

} // namespace
} // namespace tonalith::test
