/*
 * Tests a section's coefficients for stability, and measures a cascade's magnitude by multiplying
 * the sections' squared magnitudes at one shared CirclePoint.
 */
#include "dsp/Biquad.h"

#include <cmath>

namespace tonalith {

bool BiquadCoefficients::isStable() const noexcept
{
    // A NaN in a1 or a2 fails its comparison; one in b0, b1 or b2 carries into the sum.
    return std::isfinite(b0 + b1 + b2) && std::abs(a2) < 1.0 && std::abs(a1) < 1.0 + a2;
}

CirclePoint::CirclePoint(double w) noexcept
{
    const double sine = std::sin(w / 2.0);
    const double cosine = std::cos(w / 2.0);
    sinSquared_ = sine * sine;
    cosSquared_ = cosine * cosine;
}

double digitalMagnitude(std::span<const BiquadCoefficients> sections, double w) noexcept
{
    const CirclePoint point(w);
    double numerator = 1.0;
    double denominator = 1.0;
    for (const BiquadCoefficients& section : sections) {
        numerator *= point.power(section.b0, section.b1, section.b2);
        denominator *= point.power(1.0, section.a1, section.a2);
    }
    if (denominator == 0.0)
        return numerator == 0.0 ? 1.0 : 0.0;
    return std::sqrt(numerator / denominator);
}

} // namespace tonalith
