/*
 * Computes biquads from analogue targets in closed form, with coefficients scaled so that the
 * leading denominator term is 1. A bell is solved as a boost, and a cut is the reciprocal of the
 * boost of equal size. Other sections are designed by both matched z and the bilinear transform,
 * then mixed according to the analogue magnitude at Nyquist. A one-pole filter comes straight from
 * its half-power condition.
 */
#include "dsp/StartDesigns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tonalith {
namespace {

using std::numbers::pi;

/// Keeps a bell's gain terms apart next to 0 dB.
constexpr double kGainMargin = 1e-10;

/// What takes the place of a matched pole on or outside the unit circle.
constexpr double kLargestPole = 0.99999;

double square(double x)
{
    return x * x;
}

// Swaps numerator and denominator, then divides by b0 to bring the leading term back to 1, so b0
// must not be 0.
BiquadCoefficients inverse(const BiquadCoefficients& c)
{
    return {1.0 / c.b0, c.a1 / c.b0, c.a2 / c.b0, c.b1 / c.b0, c.b2 / c.b0};
}

BiquadCoefficients designBellBoost(double peak, double w0, double q)
{
    // A bell of 6 dB has a peak of about 1.995 and a peakPower of 3.98. A power of 1.995 at the
    // edge is then 3 dB.
    const double peakPower = square(peak);
    const double edgePower = peak; // The band edges lie at half the gain in dB.
    const double edgeDrop = peakPower - edgePower;

    // The edges lie w0 / q apart with w0 as their geometric mean. For q = 1 the lower one is at
    // 0.618 w0 and the upper at 1.618 w0.
    const double lowerEdge = w0 * (std::sqrt(1.0 + 1.0 / (4.0 * q * q)) - 1.0 / (2.0 * q));
    const double edge = square(std::tan(lowerEdge / 2.0));

    const double damping = square(pi * w0 / q) * (edgePower - 1.0) / edgeDrop;
    const double detuning = square(pi * pi - w0 * w0);
    // The analogue bell's gain at pi. Its square is a weighted mean of 1 and peakPower, so a bell
    // centred on pi gets the full peak here.
    const double nyquist = std::sqrt((detuning + peakPower * damping) / (detuning + damping));

    const double nyquistDrop = peakPower - square(nyquist);
    const double dcDrop = peakPower - 1.0;
    const double skew = std::abs(nyquistDrop) <= kGainMargin ? 1.0 : std::sqrt(nyquistDrop / dcDrop);
    const double centre = square(std::tan(w0 / 2.0)) * skew;

    const double d = 2.0 * centre * (peakPower - nyquist - std::sqrt(dcDrop * nyquistDrop));
    // At t = tan^2(w / 2) the power is ((nyquist t - centre)^2 + zeroWidth^2 t) / ((t - centre)^2
    // + poleWidth^2 t). Setting this to edgePower at t = edge, with zeroWidth^2 = peakPower
    // poleWidth^2 - d, yields poleWidth.
    const double poleWidth = std::sqrt(
        (square(edge - centre) * edgePower - square(edge * nyquist - centre) + d * edge) / (edge * edgeDrop));
    const double zeroWidth = std::sqrt(peakPower * square(poleWidth) - d);

    const double a0 = 1.0 + centre + poleWidth;
    return {(nyquist + centre + zeroWidth) / a0, -2.0 * (nyquist - centre) / a0,
            (nyquist + centre - zeroWidth) / a0, -2.0 * (1.0 - centre) / a0, (1.0 + centre - poleWidth) / a0};
}

BiquadCoefficients designBilinear(double w0, const AnalogSection& s)
{
    // This scale makes the transform map w0 onto itself; other frequencies are warped.
    const double k = std::tan(w0 / 2.0) / w0;
    const double kk = k * k;
    const double a0 = s.a2 + k * s.a1 + kk * s.a0;
    return {(s.b2 + k * s.b1 + kk * s.b0) / a0, 2.0 * (kk * s.b0 - s.b2) / a0,
            (s.b2 - k * s.b1 + kk * s.b0) / a0, 2.0 * (kk * s.a0 - s.a2) / a0,
            (s.a2 - k * s.a1 + kk * s.a0) / a0};
}

/// 1 + c1 z^-1 + c2 z^-2.
struct MonicPolynomial {
    double c1, c2;

    double atDc() const { return 1.0 + c1 + c2; }
};

/// The roots of p2 s^2 + p1 s + p0 taken through z = e^s, each radius passed through `limit`.
MonicPolynomial matchRoots(double p2, double p1, double p0, double (*limit)(double))
{
    const double centre = -p1 / (2.0 * p2);
    // A negative value means a conjugate pair with radius e^centre and angle spread. For s^2 + s +
    // 1, centre is -0.5 and spread 0.866, which gives c1 = -0.786 and c2 = 0.368.
    const double discriminant = square(centre) - p0 / p2;
    const double spread = std::sqrt(std::abs(discriminant));
    if (discriminant >= 0.0) {
        const double z1 = limit(std::exp(centre - spread));
        const double z2 = limit(std::exp(centre + spread));
        return {-(z1 + z2), z1 * z2};
    }
    const double radius = limit(std::exp(centre));
    return {-2.0 * radius * std::cos(spread), square(radius)};
}

/// The gain is matched at DC, so a section that passes nothing there comes out silent.
BiquadCoefficients designMatched(const AnalogSection& s)
{
    const auto zeros = matchRoots(s.b2, s.b1, s.b0, [](double r) { return r; });
    // Only the poles are limited, as they alone decide stability. A zero may lie on or outside the
    // unit circle.
    const auto poles = matchRoots(s.a2, s.a1, s.a0, [](double r) { return r >= 1.0 ? kLargestPole : r; });
    const double gain = s.b0 != 0.0 && s.a0 != 0.0 ? s.b0 / s.a0 * poles.atDc() / zeros.atDc() : 0.0;
    return {gain, gain * zeros.c1, gain * zeros.c2, poles.c1, poles.c2};
}

double nyquistMagnitude(const BiquadCoefficients& c)
{
    // At Nyquist z is -1, so the odd coefficients change sign.
    return std::abs((c.b0 - c.b1 + c.b2) / (1.0 - c.a1 + c.a2));
}

/// Where `value` lies between `from` (0) and `to` (1), limited to that range.
double positionBetween(double value, double from, double to)
{
    if (from == to)
        return value >= from ? 1.0 : 0.0;
    // This also holds when from is the larger: 0.3 between 0.5 and 0.1 gives -0.2 / -0.4 = 0.5.
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

BiquadCoefficients blend(const BiquadCoefficients& from, const BiquadCoefficients& to, double t)
{
    return {std::lerp(from.b0, to.b0, t), std::lerp(from.b1, to.b1, t), std::lerp(from.b2, to.b2, t),
            std::lerp(from.a1, to.a1, t), std::lerp(from.a2, to.a2, t)};
}

} // namespace

BiquadCoefficients designBellMatchedNyquist(double gain, double w0, double q) noexcept
{
    // The margin keeps the peak above 1 at 0 dB, where dcDrop and edgeDrop would otherwise be 0
    // and are divided by.
    const double peak = std::pow(10.0, std::abs(gain) / 20.0) + kGainMargin;
    const BiquadCoefficients boost = designBellBoost(peak, w0, q);
    return gain < 0.0 ? inverse(boost) : boost;
}

BiquadCoefficients designMatchedZ(double w0, const AnalogSection& section) noexcept
{
    const BiquadCoefficients bilinear = designBilinear(w0, section);
    // Matching the zeros divides by b2, so a section without that term has only the bilinear
    // design.
    if (section.b2 == 0.0)
        return bilinear;
    const BiquadCoefficients matched = designMatched(section);
    const double wanted = std::abs(section.response(pi));
    return blend(matched, bilinear,
                 positionBetween(wanted, nyquistMagnitude(matched), nyquistMagnitude(bilinear)));
}

BiquadCoefficients designOnePole(FilterType type, double w0) noexcept
{
    const double cosine = std::cos(w0);
    // Solves for half power at w0: at pi / 2 the cosine is 0 and c is sqrt(3) - 1 = 0.732. The
    // high-pass is the input minus this low-pass, so the two add up to 1.
    const double c = std::sqrt(square(cosine) - 4.0 * cosine + 3.0) + cosine - 1.0;
    return type == kFilterLowPass ? BiquadCoefficients{c, 0.0, 0.0, c - 1.0, 0.0}
                                  : BiquadCoefficients{1.0 - c, c - 1.0, 0.0, c - 1.0, 0.0};
}

} // namespace tonalith
