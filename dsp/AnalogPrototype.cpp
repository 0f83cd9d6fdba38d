/*
 * Builds a band's analogue filter as a chain of sections, and computes the magnitude and phase of
 * such a chain. A section is designed with its frequency at 1, moved to the wanted frequency and
 * copied to each place in the chain. A pass filter of odd order then gets a first-order section in
 * the last place. Coefficients run from the highest power of s down, numerator first.
 */
#include "dsp/AnalogPrototype.h"

#include <algorithm>
#include <cmath>

namespace tonalith {
namespace {

constexpr double kButterworthQ = 0.707106781;
constexpr double kFullShelfQGain = 16.0; ///< The gain in dB at which a shelf has exactly its set Q.

double amplitudeOf(double decibels)
{
    return std::pow(10.0, decibels / 20.0);
}

// Swapping numerator and denominator gives the reciprocal response, so a cut mirrors the boost of
// the same size.
AnalogSection inverse(const AnalogSection& s)
{
    return {s.a2, s.a1, s.a0, s.b2, s.b1, s.b0};
}

/// A shelf's resonance grows with its gain, so that it is flat at 0 dB whatever its Q.
double shelfQ(double q, double gain)
{
    // With a Q of 2.828, four times Butterworth, a gain of 8 dB takes half the exponent and gives
    // 1.414.
    return kButterworthQ * std::pow(q / kButterworthQ, std::abs(gain) / kFullShelfQGain);
}

AnalogSection shelf(const BandSettings& band)
{
    // The shift is a percentage of the Q above Butterworth, taken from the zeros and added to the
    // poles. A Q of 2 with a shift of 50 bends by about 0.65, to 1.35 and 2.65.
    const double bend = std::max(band.q - kButterworthQ, 0.0) * band.shift / 100.0;
    const double a = amplitudeOf(std::abs(band.gain));
    const double zeroDamping = std::sqrt(a) / shelfQ(band.q - bend, band.gain);
    const double poleDamping = 1.0 / shelfQ(band.q + bend, band.gain);
    const AnalogSection boost = band.type == kFilterLowShelf
                                    ? AnalogSection{1.0, zeroDamping, a, 1.0, poleDamping, 1.0}
                                    : AnalogSection{a, zeroDamping, 1.0, 1.0, poleDamping, 1.0};
    return band.gain < 0.0f ? inverse(boost) : boost;
}

/// What each second-order section of a pass filter carries of the band's gain.
double passBandGain(const BandSettings& band)
{
    // An order of 4 splits 6 dB into 3 dB for each section. The minimum of 1 prevents a division
    // by zero at order 1.
    const int secondOrderSections = std::max(band.order / 2, 1);
    return amplitudeOf(static_cast<double>(band.gain) / secondOrderSections);
}

/// The band's second-order section, with its frequency at 1.
AnalogSection normalisedSection(const BandSettings& band)
{
    // Half the gain goes into the bell's numerator and half into its denominator, so their ratio
    // at the centre is the full gain.
    const double a = amplitudeOf(band.gain / 2.0);
    const double damping = 1.0 / trueQ(band, band.q);
    switch (band.type) {
    case kFilterHighPass:
        return {passBandGain(band), 0.0, 0.0, 1.0, damping, 1.0};
    case kFilterLowPass:
        return {0.0, 0.0, passBandGain(band), 1.0, damping, 1.0};
    case kFilterLowShelf:
    case kFilterHighShelf:
        return shelf(band);
    case kFilterBell:
        return {1.0, damping * a, 1.0, 1.0, damping / a, 1.0};
    case kFilterNotch:
        return {1.0, 0.0, 1.0, 1.0, damping, 1.0};
    case kFilterBandPass:
        return {0.0, damping * a * a, 0.0, 1.0, damping, 1.0};
    case kFilterAllPass:
        return {1.0, -damping, 1.0, 1.0, damping, 1.0};
    case kFilterNone:
        break;
    }
    return {};
}

AnalogSection movedTo(const AnalogSection& s, double w)
{
    // Puts s / w in place of s and multiplies both halves by w squared, which leaves their ratio
    // unchanged.
    return {s.b2, s.b1 * w, s.b0 * w * w, s.a2, s.a1 * w, s.a0 * w * w};
}

AnalogSection firstOrderSection(FilterType type, double w)
{
    // These are s / (s + w) and w / (s + w), with both halves multiplied by s to fit the
    // second-order form.
    return type == kFilterHighPass ? AnalogSection{1.0, 0.0, 0.0, 1.0, w, 0.0}
                                   : AnalogSection{0.0, w, 0.0, 1.0, w, 0.0};
}

} // namespace

AnalogPrototype buildAnalogPrototype(const BandSettings& band) noexcept
{
    return buildAnalogPrototype(band, band.frequency);
}

AnalogPrototype buildAnalogPrototype(const BandSettings& band, double w) noexcept
{
    AnalogPrototype prototype;
    if (band.bypass || band.type == kFilterNone)
        return prototype;

    // An odd order rounds up: 5 needs three sections, the last of which is replaced below for a
    // pass filter.
    prototype.count = std::clamp((band.order + 1) / 2, 1, kMaxSections);
    std::fill_n(prototype.sections.begin(), prototype.count, movedTo(normalisedSection(band), w));
    if (band.isPassFilter() && band.order % 2 == 1)
        prototype.sections[prototype.count - 1] = firstOrderSection(band.type, w);
    return prototype;
}

double trueQ(double a, double q, double interaction) noexcept
{
    // Next to 0 dB both terms vanish, and only expm1 keeps their ratio.
    const double logPeak = 2.0 * std::abs(std::log(a));
    // The test for 0 avoids dividing zero by zero. An interaction of 1 returns q itself. For a
    // squared amplitude of 4, an interaction of 2 gives q * sqrt(1 / 3).
    return logPeak == 0.0 ? q : q * std::sqrt(std::expm1(logPeak / interaction) / std::expm1(logPeak));
}

double trueQ(const BandSettings& band, double q) noexcept
{
    // A musicality of 0 makes the interaction 1 and so keeps q. A positive one narrows the peak.
    return band.isPeak() ? trueQ(amplitudeOf(band.gain / 2.0), q, amplitudeOf(-band.musicality)) : q;
}

double analogMagnitude(const AnalogPrototype& prototype, double w) noexcept
{
    double numerator = 1.0;
    double denominator = 1.0;
    for (const AnalogSection& section : prototype.used()) {
        numerator *= section.numeratorPower(w);
        denominator *= section.denominatorPower(w);
    }
    if (denominator == 0.0)
        return numerator == 0.0 ? 1.0 : 0.0;
    return std::sqrt(numerator / denominator);
}

double analogPhase(const AnalogPrototype& prototype, double w) noexcept
{
    double phase = 0.0;
    // Adds the angles section by section, so the sum can go beyond half a turn instead of wrapping
    // round.
    for (const AnalogSection& section : prototype.used())
        phase += std::arg(section.response(w));
    return phase;
}

} // namespace tonalith
