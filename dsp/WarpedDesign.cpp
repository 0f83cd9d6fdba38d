#include "dsp/WarpedDesign.h"

#include <cmath>

namespace tonalith {
namespace {

struct Warp {
    double a, b;
};

Warp warpThrough(double w1, double w2)
{
    const auto inverseSquare = [](double x) { return 1.0 / (x * x); };
    const double cot1 = inverseSquare(std::tan(w1 / 2.0));
    const double cot2 = inverseSquare(std::tan(w2 / 2.0));
    const double a = (inverseSquare(w1) - inverseSquare(w2)) / (cot1 - cot2);
    return {a, inverseSquare(w1) - a * cot1};
}

/// The minimum-phase polynomial in z^-1 that stands for p2 s^2 + p1 s + p0.
std::array<double, 3> warpPolynomial(Warp warp, double p2, double p1, double p0)
{
    const double m = p0 * warp.b - p2;
    const double atDc = p0 * warp.a;
    const double atNyquist = std::sqrt(m * m + p1 * p1 * warp.b);
    // atNyquist + m, in a form that does not cancel when the resonance is sharp.
    const double excess = m < 0.0 ? p1 * p1 * warp.b / (atNyquist - m) : atNyquist + m;
    const double damping = std::sqrt(2.0 * atDc * excess + p1 * p1 * warp.a);
    return {atDc + atNyquist + damping, 2.0 * (atDc - atNyquist), atDc + atNyquist - damping};
}

} // namespace

BiquadCoefficients designWarped(const AnalogSection& section, double anchor1, double anchor2) noexcept
{
    const Warp warp = warpThrough(anchor1, anchor2);
    const AnalogSection s = section.reduced();
    const auto b = warpPolynomial(warp, s.b2, s.b1, s.b0);
    const auto a = warpPolynomial(warp, s.a2, s.a1, s.a0);
    return {b[0] / a[0], b[1] / a[0], b[2] / a[0], a[1] / a[0], a[2] / a[0]};
}

} // namespace tonalith
