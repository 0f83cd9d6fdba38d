/*
 * Measures how closely the equalizer's bands follow their analogue prototypes, once as plain
 * digital filters and once with the correction FIR on top. survey() draws random bands for each
 * filter type, and measure() designs each one and keeps its worst error over the probed
 * frequencies. The tests then set limits on percentiles of these errors, so a few poor bands are
 * tolerated but a general loss of accuracy is not.
 */
#include "dsp/FFTEQBank.h"
#include "dsp/FirBuilders.h"
#include "tests/dsp/BandExamples.h"
#include "tests/support/Surveys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace tonalith::test {
namespace {

const int kBandsPerType = test::surveyRounds(3000);
constexpr double kLowestHz = 20;
constexpr double kHighestHz = 20000;
constexpr double kLowestLevel = -24; ///< In dB. Nobody hears an error further down.

/// Above it, Digital+ follows a pass filter's full resonance while Digital lets it fade.
constexpr float kHighestCorrectedCorner = 17000;

constexpr std::pair<FilterType, const char*> kTypes[] = {
    {kFilterHighPass, "high-pass"}, {kFilterLowShelf, "low shelf"},   {kFilterBell, "bell"},
    {kFilterNotch, "notch"},        {kFilterHighShelf, "high shelf"}, {kFilterLowPass, "low-pass"},
    {kFilterBandPass, "band-pass"},
};

/// The worst error in dB of each band surveyed.
struct Errors {
    std::vector<double> digital, digitalPlus;
};

// The nearest rank, rounded up: of 3000 values, 95 percent is the 2850th, at index 2849. The list
// must hold at least one value, or the index would wrap below 0.
double percentile(std::vector<double> values, int percent)
{
    std::sort(values.begin(), values.end());
    return values[(values.size() * percent + 99) / 100 - 1];
}

/// Even in the logarithm, denser at the top, and ever closer around the poles and the zeros.
std::vector<double> probeFrequencies(const AnalogSection& section)
{
    std::vector<double> frequencies;
    // Steps of 5 percent up to 4000 Hz and of 200 Hz above. The loop stops before the lowest
    // frequency, which is therefore added afterwards.
    for (double hz = kHighestHz; hz > kLowestHz; hz -= std::min(hz / 20, 200.0))
        frequencies.push_back(hz);
    frequencies.push_back(kLowestHz);
    for (double centre : {std::sqrt(section.a0 / section.a2), std::sqrt(section.b0 / section.b2)}) {
        // The distance halves from 10 percent down to about a millionth, to catch the peak or dip
        // of even a very narrow band.
        for (double offset = 0.1; offset > 1e-6; offset /= 2)
            frequencies.insert(frequencies.end(), {centre * (1 - offset), centre * (1 + offset)});
    }
    // Written as a negation so that NaN goes as well, which the square root gives when both of its
    // coefficients are 0.
    std::erase_if(frequencies, [](double hz) { return !(hz >= kLowestHz && hz <= kHighestHz); });
    return frequencies;
}

/// By Goertzel's recurrence.
double firMagnitude(const std::vector<double>& taps, double w)
{
    const double twiceCosine = 2 * std::cos(w);
    double newer = 0;
    double older = 0;
    for (double tap : taps)
        older = std::exchange(newer, tap - older + twiceCosine * newer);
    // Only the magnitude comes out, so the delay of the FIR plays no part in the comparison.
    return std::sqrt(newer * newer + older * older - twiceCosine * newer * older);
}

class Accuracy : public testing::Test {
protected:
    /// Prints one line for each type and one for all, and answers them in that order.
    std::vector<Errors> survey(BandSettings (RandomBands::*draw)(FilterType))
    {
        std::printf("worst error in dB %22s %28s\n", "Digital", "Digital+");
        std::printf("%-12s %8s %8s %8s   %8s %8s %8s\n", "", "median", "95%", "99%", "median", "95%", "99%");
        std::vector<Errors> lines;
        Errors all;
        for (const auto& [type, name] : kTypes) {
            Errors& errors = lines.emplace_back();
            for (int i = 0; i < kBandsPerType; ++i)
                measure((random_.*draw)(type), i % 2 == 0 ? 44100 : 48000, errors);
            print(name, errors);
            all.digital.insert(all.digital.end(), errors.digital.begin(), errors.digital.end());
            all.digitalPlus.insert(all.digitalPlus.end(), errors.digitalPlus.begin(),
                                   errors.digitalPlus.end());
        }
        print("all", all);
        lines.push_back(all);
        return lines;
    }

private:
    void measure(const BandSettings& band, float rate, Errors& errors)
    {
        // The rate and the band must be in place before the rebuild, and the coefficients and the
        // correction are read after it, so that both belong to this band.
        bank_.setSampleRate(rate);
        setRow(bank_, kRowBand1, band);
        bank_.rebuild();
        const CascadeDesign design = bank_.section(kRowBand1, 0)->getCoefficients();
        const auto correction = buildCorrectionFir(bank_, FFTEQBank::kCorrectionLength, workspace_);
        // The reference has the faded resonance that Digital aims at. Digital+ keeps the full one
        // near the top, which is why such pass filters are left out of its figures below.
        const AnalogPrototype prototype = buildAnalogPrototype(withFadedResonance(band));

        double digital = 0;
        double digitalPlus = 0;
        for (double hz : probeFrequencies(prototype.sections[0])) {
            const double wanted = analogMagnitude(prototype, hz);
            // Where the curve is this low, a tiny difference would be a huge ratio and decide the
            // worst error.
            if (toDecibels(wanted) <= kLowestLevel)
                continue;
            const double w = toRadians(hz, rate);
            // A ratio of 1 is a perfect match, or 0 dB, and 0.5 counts as an error of about 6 dB.
            const double ratio = digitalMagnitude(design.used(), w) / wanted;
            const double corrected = ratio * firMagnitude(correction, w);
            // A failure leaves measure() before anything is recorded, and the survey goes on with
            // the next band.
            ASSERT_TRUE(std::isfinite(corrected)) << band;
            digital = std::max(digital, std::abs(toDecibels(ratio)));
            digitalPlus = std::max(digitalPlus, std::abs(toDecibels(corrected)));
        }
        errors.digital.push_back(digital);
        // The two lists can therefore differ in length and must not be paired by index.
        if (!band.isPassFilter() || band.frequency <= kHighestCorrectedCorner)
            errors.digitalPlus.push_back(digitalPlus);
    }

    static void print(const char* name, const Errors& errors)
    {
        std::printf("%-10s", name);
        for (const auto& column : {errors.digital, errors.digitalPlus}) {
            std::printf("   %8.3f %8.3f %8.3f", percentile(column, 50), percentile(column, 95),
                        percentile(column, 99));
        }
        std::printf("\n");
    }

    // Goes on from one type to the next within a survey, so each type gets draws of its own.
    RandomBands random_;
    EQBank bank_;
    FirWorkspace workspace_;
};

TEST_F(Accuracy, EverydayBandsFollowTheAnalogueCurve)
{
    // The limits hold for each type by itself and for all together, so one weak type cannot hide
    // behind the others.
    for (const Errors& errors : survey(&RandomBands::everyday)) {
        EXPECT_LE(percentile(errors.digital, 95), 1.0);
        EXPECT_LE(percentile(errors.digitalPlus, 95), 0.5);
    }
}

TEST_F(Accuracy, EveryReachableBandFollowsTheAnalogueCurve)
{
    // Only the last line, all types together, is held to limits here. The lines for the single
    // types are just printed.
    const Errors all = survey(&RandomBands::reachable).back();
    EXPECT_LE(percentile(all.digital, 99), 3.0);
    EXPECT_LE(percentile(all.digitalPlus, 99), 1.5);
}

} // namespace
} // namespace tonalith::test
