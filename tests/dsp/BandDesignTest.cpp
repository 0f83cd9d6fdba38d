/*
 * Checks the steps that turn an analogue band into stable biquads, first one by one and then
 * together through designBand. Closed-form start designs and warped designs are compared with the
 * analogue response, BiquadFitter must improve a start design towards a target curve, and
 * DesignGuard must reject a result that strays too far. The designBand tests then sweep difficult
 * and random bands for closeness, polarity and stability. Frequencies are in radians per sample
 * here, where pi is the Nyquist frequency, unless a name says hz.
 */
#include "dsp/BiquadFitter.h"
#include "dsp/DesignGuard.h"
#include "dsp/StartDesigns.h"
#include "dsp/TonalithCoeffs.h"
#include "dsp/WarpedDesign.h"
#include "tests/dsp/BandExamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace tonalith::test {
namespace {

using std::numbers::pi;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Takes radians per sample, and wraps the one section as a span of length one because
// digitalMagnitude works on cascades.
double decibelsAt(const BiquadCoefficients& section, double w)
{
    return toDecibels(digitalMagnitude({&section, 1}, w));
}

/// The band's first section, in radians per sample at 44.1 kHz.
AnalogSection sectionOf(const BandSettings& band)
{
    // Passing the frequency in radians per sample lets response(w) be compared with a digital
    // design at the same w. The first section is the whole band up to order 2.
    return buildAnalogPrototype(band, toRadians(band.frequency, 44100)).sections[0];
}

BiquadFitter::Curve targetOf(const BiquadCoefficients& section)
{
    BiquadFitter::Curve target = BiquadFitter::grid();
    // On entry w holds a grid frequency, and the magnitude there replaces it, so the curve lines
    // up with the fitter's grid point by point.
    for (double& w : target)
        w = digitalMagnitude({&section, 1}, w);
    return target;
}

TEST(StartDesigns, BellHasTheAnalogueGainAtItsCentreItsLowerEdgeAndNyquist)
{
    for (const BandSettings& bell :
         {activeBand(kFilterBell, 1000, 12, 1), activeBand(kFilterBell, 15000, -6, 0.7f)}) {
        const double w0 = toRadians(bell.frequency, 44100);
        // This is the lower bandwidth edge, where a bell has half its decibels: for 1000 Hz and Q
        // 1 it corresponds to 618 Hz and 6 of the 12 dB.
        const double lowerEdge = w0 * (std::hypot(1, 0.5 / bell.q) - 0.5 / bell.q);
        const BiquadCoefficients design = designBellMatchedNyquist(bell.gain, w0, bell.q);
        for (double w : {0.0, lowerEdge, w0, pi})
            EXPECT_NEAR(decibelsAt(design, w), toDecibels(std::abs(sectionOf(bell).response(w))), 1e-4) << w;
    }
}

TEST(StartDesigns, OtherTypesBlendTheMatchedAndTheBilinearDesign)
{
    // A second-order pass filter has gain Q at its corner, hence -3.01 dB for 0.707 and 6.02 dB
    // for 2. The corner of 15 kHz is close enough to Nyquist for a plain mapping to show its
    // error.
    const struct {
        BandSettings band;
        double hz, decibels;
    } landmarks[] = {
        {activeBand(kFilterLowPass, 15000, 0, 0.707f), 15000, -3.01},
        {activeBand(kFilterHighPass, 15000, 0, 2), 15000, 6.02},
        {activeBand(kFilterLowShelf, 1000, 6, 0.707f), 20, 6},
        {activeBand(kFilterLowShelf, 1000, 6, 0.707f), 22050, 0},
        {activeBand(kFilterHighShelf, 100, -6, 0.3f), 22050, -6},
    };
    for (const auto& [band, hz, decibels] : landmarks) {
        const BiquadCoefficients design = designMatchedZ(toRadians(band.frequency, 44100), sectionOf(band));
        EXPECT_NEAR(decibelsAt(design, toRadians(hz, 44100)), decibels, 0.01) << band;
    }

    const double w0 = toRadians(15000, 44100);
    // With K = tan(w0 / 2) the bilinear high-pass has b0 = 1 / (1 + K / Q + K * K), which is 1 /
    // (1 + K)^2 at Q 0.5. The ratio of 0.684 therefore pins how much of the other design is
    // blended in.
    const double bilinearGain = 1 / std::pow(1 + std::tan(w0 / 2), 2);
    EXPECT_NEAR(designMatchedZ(w0, sectionOf(activeBand(kFilterHighPass, 15000, 0, 0.5))).b0 / bilinearGain,
                0.684, 1e-3);
    EXPECT_NEAR(decibelsAt(designOnePole(kFilterLowPass, w0), w0), -3.01, 0.01);
}

TEST(WarpedDesign, IsExactAtItsAnchorsEvenForABandAboveNyquist)
{
    // The bell at 30000 Hz lies at about 4.27 radians per sample, beyond pi, so its peak cannot be
    // reached and just its lower skirt is matched. The anchors 1.1 and 2.8 stay below pi.
    for (const BandSettings& band :
         {activeBand(kFilterLowShelf, 18000, 18, 10), activeBand(kFilterBell, 30000, 6, 2),
          activeBand(kFilterNotch, 9000, 0, 3), activeBand(kFilterHighPass, 12000, 0, 1, 1)}) {
        const BiquadCoefficients design = designWarped(sectionOf(band), 1.1, 2.8);
        EXPECT_TRUE(design.isStable()) << band;
        for (double w : {1.1, 2.8})
            EXPECT_NEAR(decibelsAt(design, w), toDecibels(std::abs(sectionOf(band).response(w))), 1e-9)
                << band;
    }
}

TEST(BiquadFitter, FindsAKnownFilterWithoutEverGettingWorse)
{
    const BiquadCoefficients wanted{2.0, -1.6, 1.0, -1.1, 0.6};
    BiquadFitter fitter(targetOf(wanted), {1.0, -0.5, 0.3, -0.9, 0.4});
    double error = fitter.evaluate();
    // A true result from iterate promises a strictly smaller error; 50 rounds cap the search.
    for (int i = 0; i < 50 && fitter.iterate(); ++i) {
        EXPECT_LT(fitter.evaluate(), error);
        error = fitter.evaluate();
    }
    // The round that returned false skipped the loop body, so this shows that a failed step leaves
    // the fitter's state as good as before.
    EXPECT_EQ(fitter.evaluate(), error);
    for (double w : {0.0, 0.8, 1.0, pi})
        EXPECT_NEAR(decibelsAt(fitter.toCoefficients(), w), decibelsAt(wanted, w), 1e-4) << w;
}

TEST(BiquadFitter, ASearchThatFindsNothingBetterEndsWhereItBegan)
{
    // A notch below the grid, where the smallest move ruins the start design.
    const double w0 = toRadians(30, 192000);
    const AnalogSection notch = buildAnalogPrototype(activeBand(kFilterNotch, 30, 0, 10), w0).sections[0];
    BiquadFitter::Curve target = BiquadFitter::grid();
    for (double& w : target)
        w = std::abs(notch.response(w));

    BiquadFitter fitter(target, designMatchedZ(w0, notch));
    const double error = fitter.evaluate();
    // The result is ignored because both outcomes are allowed, as long as the error has not grown.
    fitter.iterate();
    EXPECT_LE(fitter.evaluate(), error);

    // An infinite b1 gives the search no finite error to improve on, so iterate has to give up at
    // once.
    EXPECT_FALSE(BiquadFitter(target, {1.0, kInfinity}).iterate());
}

TEST(BiquadFitter, MirrorsRootsIntoTheCircleAndKeepsTheMagnitude)
{
    // The complex zeros have radius sqrt(2) and the complex poles sqrt(1.5). The real zeros are 2
    // and 0.5, the real poles -3 and -0.2, so there one root of each pair must move, to 0.5 and
    // -1/3, and the other must stay.
    const BiquadCoefficients complexRoots{1.0, -1.5, 2.0, -1.0, 1.5};
    const BiquadCoefficients realRoots{1.0, -2.5, 1.0, 3.2, 0.6};
    for (const BiquadCoefficients& outside : {complexRoots, realRoots}) {
        const BiquadCoefficients inside = BiquadFitter(targetOf(outside), outside).toCoefficients();
        EXPECT_TRUE(inside.isStable());
        // For stable poles the sign of this sum is the polarity at zero frequency. The real-root
        // example starts with 1 - 2.5 + 1 = -0.5, so its sign must be turned as well. The next
        // line holds if the product of the zeros is below one.
        EXPECT_GT(inside.b0 + inside.b1 + inside.b2, 0);
        EXPECT_LT(inside.b2, inside.b0);
        for (double w : {0.0, 1.0, pi})
            EXPECT_NEAR(decibelsAt(inside, w), decibelsAt(outside, w), 1e-9) << w;
    }
}

TEST(DesignGuard, KeepsAGoodDesignSeesTheNarrowestSpikeAndFallsBackOnUnity)
{
    const DesignGuard guard(sectionOf(activeBand(kFilterBell, 1000, 6, 1)), 44100);
    const auto bell = [](double gain) { return designBellMatchedNyquist(gain, toRadians(1000, 44100), 1); };
    // A bell of 6.4 dB misses the 6 dB target by 0.4, within the tolerance of 0.5, and is kept. At
    // 6.6 dB the miss is 0.6, and what comes back may score no worse than the alternative.
    EXPECT_EQ(guard.choose(bell(6.4), bell(6), 0.5), bell(6.4));
    EXPECT_LE(guard.score(guard.choose(bell(6.6), bell(6), 0.5)), guard.score(bell(6)));

    // Against a flat target the score is the height of the peak in decibels. At Q 1000 the bell at
    // 5432.1 Hz is about 5 Hz wide, so a scan at fixed frequencies could step over it.
    const DesignGuard flat({}, 44100);
    for (double hz : {3.0, 5432.1, 21000.0})
        EXPECT_NEAR(flat.score(designBellMatchedNyquist(20, toRadians(hz, 44100), 1000)), 20, 0.1) << hz;
    EXPECT_NEAR(flat.score(designBellMatchedNyquist(-20, toRadians(5432.1, 44100), 1000)), 20, 0.1);
    // A dip this high hardly counts, although a boost at the same frequency scores its full 20 dB.
    EXPECT_LT(flat.score(designBellMatchedNyquist(-20, toRadians(21000, 44100), 1000)), 0.1);

    // The denominator has a double root at z = 1, on the unit circle and so not stable. With the
    // alternative infinite too, neither can be used and the default, unity, is the answer.
    const BiquadCoefficients unstable{1.0, 0.0, 0.0, -2.0, 1.0};
    const DesignGuard hopeless({1.0, 0.0, 1.0, 1.0, kInfinity, 1.0}, 44100);
    EXPECT_EQ(hopeless.choose(unstable, {kInfinity}, 0.5), BiquadCoefficients{});
}

TEST(BandDesign, BandsThatDefeatAPlainFitStayCloseAndKeepTheirPolarity)
{
    const struct {
        BandSettings band;
        double rate, tolerance;
    } cases[] = {
        {activeBand(kFilterNotch, 30, 0, 10), 192000, 0.1},
        {activeBand(kFilterLowPass, 22050, 0, 0.707f, 3), 22050, 0.5},
        {withInteraction(activeBand(kFilterBell, 16000, 36, 1), 8), 44100, 1},
        {activeBand(kFilterLowShelf, 18000, 18, 10), 44100, 1},
        {activeBand(kFilterLowShelf, 16000, 18, 2), 44100, 1},
        {activeBand(kFilterBell, 20000, 6, 2), 32000, 0.5},
    };
    for (const auto& [band, rate, tolerance] : cases) {
        const CascadeDesign design = designBand(band, rate);
        const AnalogPrototype prototype = buildAnalogPrototype(band);
        double worst = 0;
        // Steps of 0.05 percent give about 13,800 points from 20 Hz to 20 kHz, dense enough to
        // follow narrow bands.
        for (double hz = 20; hz <= std::min(20000.0, rate / 2); hz *= 1.0005) {
            const double wanted = toDecibels(analogMagnitude(prototype, hz));
            const double made = toDecibels(digitalMagnitude(design.used(), toRadians(hz, rate)));
            // Where the analogue curve is at or below -24 dB, as deep in a notch, the error in
            // decibels is ignored.
            worst = wanted > -24 ? std::max(worst, std::abs(made - wanted)) : worst;
        }
        EXPECT_LT(worst, tolerance) << band;
        for (const BiquadCoefficients& section : design.used())
            EXPECT_GT(section.b0 + section.b1 + section.b2, 0) << band;
    }
}

TEST(BandDesign, EveryDesignAtEveryRateIsFiniteAndStable)
{
    RandomBands random;
    for (int i = 0; i < 8000; ++i) {
        BandSettings band = random.reachable(static_cast<FilterType>(kFilterHighPass + i % kFilterAllPass));
        const double rate = std::round(random.logarithmic(1000, 768000));
        // Some draws are pinned to exact fractions of the rate: i = 21 gives a quarter, i = 14
        // half, i = 7 the rate itself. At half the rate tan(w0 / 2) has its pole. The inner test
        // also avoids dividing by zero.
        if (i % 7 == 0 && rate <= 44100)
            band.frequency = static_cast<float>(i % 3 == 0 ? rate / 4 : rate / (i % 3));
        const CascadeDesign design = designBand(band, rate);
        for (const auto& [b0, b1, b2, a1, a2] : design.used()) {
            // These two inequalities describe the stability triangle of a second-order
            // denominator. A NaN in a1 or a2 fails them too, so the finiteness test needs just the
            // numerator.
            ASSERT_TRUE(std::isfinite(b0 + b1 + b2) && std::abs(a2) < 1 && std::abs(a1) < 1 + a2)
                << band << " at " << rate;
        }
    }
}

TEST(BandDesign, OnlyBandsThatDoSomethingHaveSections)
{
    // A bell or shelf within 0.005 dB of zero counts as doing nothing, while -0.02 dB gets a
    // section. Notch, band-pass and pass filters act even at gain 0. Order 5 needs two
    // second-order sections and one first-order section.
    const std::pair<BandSettings, int> sectionCounts[] = {
        {activeBand(kFilterNone, 1000, 6, 1), 0},       {{.type = kFilterNotch, .bypass = true}, 0},
        {activeBand(kFilterBell, 1000, 0.005f, 1), 0},  {activeBand(kFilterHighShelf, 1000, -0.005f, 1), 0},
        {activeBand(kFilterBell, 1000, -0.02f, 1), 1},  {activeBand(kFilterNotch, 1000, 0, 1), 1},
        {activeBand(kFilterBandPass, 1000, 0, 1), 1},   {activeBand(kFilterLowPass, 1000, 0, 1, 1), 1},
        {activeBand(kFilterHighPass, 100, 0, 1, 5), 3},
    };
    for (const auto& [band, count] : sectionCounts)
        EXPECT_EQ(designBand(band, 44100).count, count) << band;
}

TEST(BandDesign, PassFiltersLoseTheirResonanceAbove17kHz)
{
    const auto fadedQ = [](FilterType type, float hz) {
        return withFadedResonance(activeBand(type, hz, 0, 4)).q;
    };
    EXPECT_EQ(fadedQ(kFilterLowPass, 17000), 4);
    // 19525 Hz is halfway from 17000 to 22050 Hz, where an eighth of the excess is left: 0.707 +
    // (4 - 0.707) / 8 = 1.1186.
    EXPECT_NEAR(fadedQ(kFilterHighPass, 19525), 1.1186, 1e-4);
    EXPECT_NEAR(fadedQ(kFilterLowPass, 22050), 0.707, 1e-6);
    EXPECT_EQ(fadedQ(kFilterBell, 22000), 4);

    // The band goes in unfaded, so this shows that designBand applies the fade itself; the gain at
    // the corner equals the faded Q.
    const CascadeDesign design = designBand(activeBand(kFilterLowPass, 19525, 0, 4), 96000);
    EXPECT_NEAR(digitalMagnitude(design.used(), toRadians(19525, 96000)), 1.1186, 0.02);
}

TEST(BandDesign, AllPassKeepsTheLevelAndTurnsThePhase)
{
    const BiquadCoefficients design = designBand(activeBand(kFilterAllPass, 100, 0, 2), 48000).sections[0];
    const double w0 = toRadians(100, 48000);
    const std::complex<double> delay = std::polar(1.0, -w0);
    // The transfer function is evaluated as a complex number because a magnitude cannot show
    // phase. At its centre a second-order all-pass turns by half a circle, which is -1.
    const auto response = (design.b0 + (design.b1 + design.b2 * delay) * delay) /
                          (1.0 + (design.a1 + design.a2 * delay) * delay);
    EXPECT_NEAR(response.real(), -1, 1e-4);
    EXPECT_NEAR(decibelsAt(design, 1), 0, 1e-4);
}

} // namespace
} // namespace tonalith::test
