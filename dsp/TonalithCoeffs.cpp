#include "dsp/TonalithCoeffs.h"

#include "dsp/AnalogPrototype.h"
#include "dsp/BiquadFitter.h"
#include "dsp/DesignGuard.h"
#include "dsp/StartDesigns.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tonalith {
namespace {

constexpr float kSmallestGain = 0.01f; ///< In dB. A bell or shelf of less is off.

constexpr float kFadeStartHz = 17000.0f;
constexpr float kFadeEndHz = 22050.0f;
constexpr float kFadedQ = 0.707f;

/// The error in dB up to which a band keeps its fit without looking for anything better.
constexpr double kTolerance = 0.5;

/// How hard a kind of section is fitted. The errors are the fitter's summed squares.
struct FitLimits {
    int iterations;
    double exactError;    ///< A start design this close is not fitted.
    double rejectedError; ///< To a fit this far off, the start design is preferred.
};

constexpr FitLimits kSingleSectionFit{50, 1e-18, 1.0};
constexpr FitLimits kSecondOrderPassFit{100, 0.0, std::numeric_limits<double>::infinity()};
constexpr FitLimits kFirstOrderPassFit{10, 0.0, 1.0};

bool isOff(const BandSettings& band)
{
    const bool isAllGain = band.isShelf() || band.type == kFilterBell;
    return band.bypass || band.type == kFilterNone || (isAllGain && std::abs(band.gain) < kSmallestGain);
}

BiquadFitter::Curve magnitudesOnGrid(const AnalogSection& section)
{
    BiquadFitter::Curve magnitudes = BiquadFitter::grid();
    for (double& w : magnitudes)
        w = std::sqrt(section.numeratorPower(w) / section.denominatorPower(w));
    return magnitudes;
}

/// One band at one sample rate, with its frequencies in radians per sample.
class BandDesigner {
public:
    BandDesigner(const BandSettings& band, double sampleRate)
        : band_(band),
          sampleRate_(sampleRate),
          w0_(2.0 * std::numbers::pi * band.frequency / sampleRate),
          prototype_(buildAnalogPrototype(band, w0_))
    {
    }

    CascadeDesign design() const
    {
        return band_.isPassFilter() ? passFilter() : CascadeDesign{{singleSection()}, 1};
    }

private:
    BiquadCoefficients singleSection() const
    {
        const AnalogSection& section = prototype_.sections[0];
        const BiquadCoefficients start =
            band_.type == kFilterBell ? designBellMatchedNyquist(band_.gain, w0_, trueQ(band_, band_.q))
                                      : designMatchedZ(w0_, section);
        // An all-pass is nothing but phase, of which the fit and the guard know nothing.
        if (band_.type == kFilterAllPass)
            return start.isStable() ? start : BiquadCoefficients{};
        return refine(section, start, kSingleSectionFit, kTolerance);
    }

    CascadeDesign passFilter() const
    {
        CascadeDesign result{{}, prototype_.count};
        const AnalogSection& first = prototype_.used().front();
        const AnalogSection& last = prototype_.used().back();

        // The second-order sections are all alike, so their errors add up.
        if (const int repeats = result.count - (last.isFirstOrder() ? 1 : 0); repeats > 0) {
            std::fill_n(result.sections.begin(), repeats,
                        refine(first, designMatchedZ(w0_, first), kSecondOrderPassFit, kTolerance / repeats));
        }
        if (last.isFirstOrder()) {
            result.sections[result.count - 1] =
                refine(last, designOnePole(band_.type, w0_), kFirstOrderPassFit, kTolerance);
        }
        return result;
    }

    BiquadCoefficients refine(const AnalogSection& section, const BiquadCoefficients& start,
                              const FitLimits& limits, double tolerance) const
    {
        BiquadFitter fitter(magnitudesOnGrid(section), start);
        const bool needsFit = fitter.evaluate() > limits.exactError;
        for (int i = 0; needsFit && i < limits.iterations; ++i) {
            if (!fitter.iterate())
                break;
        }

        const BiquadCoefficients fit = fitter.toCoefficients();
        const DesignGuard guard(section, sampleRate_);
        return needsFit && fitter.evaluate() < limits.rejectedError ? guard.choose(fit, start, tolerance)
                                                                    : guard.choose(start, fit, tolerance);
    }

    BandSettings band_;
    double sampleRate_;
    double w0_;
    AnalogPrototype prototype_;
};

} // namespace

CascadeDesign designBand(const BandSettings& band, double sampleRate) noexcept
{
    return isOff(band) ? CascadeDesign{} : BandDesigner(withFadedResonance(band), sampleRate).design();
}

BandSettings withFadedResonance(BandSettings band) noexcept
{
    if (band.isPassFilter() && band.frequency > kFadeStartHz) {
        const float left = std::max((kFadeEndHz - band.frequency) / (kFadeEndHz - kFadeStartHz), 0.0f);
        band.q = (band.q - kFadedQ) * left * left * left + kFadedQ;
    }
    return band;
}

std::optional<CascadeDesign> TonalithCoeffs::update(const BandSettings& band, double sampleRate) noexcept
{
    if (!parametersChanged(band))
        return std::nullopt;
    cacheParameters(band);
    return designBand(band, sampleRate);
}

} // namespace tonalith
