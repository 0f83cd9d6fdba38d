/*
 * Tapers samples with a Kaiser window, built on a polynomial approximation of the Bessel function
 * I0. kaiserWindow() keeps the whole table in the caller's cache, so repeated calls with one
 * length and beta cost only the multiplications, while kaiserValue() works out a single value
 * afresh.
 */
#include "dsp/KaiserWindow.h"

#include <array>
#include <cmath>

namespace tonalith {
namespace {

// Abramowitz and Stegun, Handbook of Mathematical Functions, 9.8.1 and 9.8.2; highest power first.
constexpr double kBranchPoint = 3.75;
constexpr std::array kBelowBranchPoint{0.0045813, 0.0360768, 0.2659732, 1.2067492, 3.0899424, 3.5156229, 1.0};
constexpr std::array kAboveBranchPoint{0.00392377,  -0.01647633, 0.02635537, -0.02057706, 0.00916281,
                                       -0.00157565, 0.00225319,  0.01328592, 0.39894228};

double polynomial(std::span<const double> coefficients, double x)
{
    double sum = 0;
    for (const double coefficient : coefficients)
        sum = sum * x + coefficient;
    return sum;
}

double unscaledValue(int index, int length, double beta)
{
    // The length must be 2 or more, since centre is the divisor. The first offset is exactly -1,
    // so the edge value before scaling is I0(0) = 1.
    const double centre = (length - 1) / 2.0;
    const double offset = (index - centre) / centre;
    return besselI0(beta * std::sqrt(1 - offset * offset));
}

std::vector<double> computeWindow(int length, double beta)
{
    std::vector<double> values(length);
    const double peak = besselI0(beta);
    // The window is symmetric, so half of it is enough: length 5 computes values 0, 1 and 2 and
    // mirrors them to 4, 3 and 2.
    for (int i = 0; i < (length + 1) / 2; ++i)
        values[i] = values[length - 1 - i] = unscaledValue(i, length, beta) / peak;
    return values;
}

} // namespace

void kaiserWindow(std::span<double> data, double beta, KaiserCache& cache)
{
    // A new cache holds no values, so it cannot match, whatever its beta.
    if (cache.values.size() != data.size() || cache.beta != beta)
        cache = {beta, computeWindow(static_cast<int>(data.size()), beta)};
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] *= cache.values[i];
}

double kaiserValue(int index, int length, double beta)
{
    return unscaledValue(index, length, beta) / besselI0(beta);
}

double besselI0(double x)
{
    const double size = std::abs(x);
    const double ratio = size / kBranchPoint;
    if (size < kBranchPoint)
        return polynomial(kBelowBranchPoint, ratio * ratio);
    return std::exp(size) / std::sqrt(size) * polynomial(kAboveBranchPoint, 1 / ratio);
}

} // namespace tonalith
