/*
 * Fits a section's zeros and poles to a target magnitude by BFGS descent, solving for the gain
 * directly at each shape tried. The constructor scores the starting shape and takes its gradient.
 * After that, here_ and gradient_ describe the same point, and iterate() moves them together: it
 * turns the gradient into a direction, searches along it for a lower error, and uses the change in
 * gradient to refine inverseHessian_. toCoefficients() changes nothing, so it can be called
 * between iterations.
 */
#include "dsp/BiquadFitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace tonalith {
namespace {

using Curve = BiquadFitter::Curve;
using Vector = std::array<double, 4>;

constexpr int kPoints = BiquadFitter::kPoints;
constexpr double kGridSpan = 22050.0 / 20.0;

constexpr int kMaxHalvings = 64;
constexpr double kSmallestMove = 1e-8; ///< Relative to a coefficient.
constexpr double kMaxStepFactor = 100.0;

// What stands in for a divisor that is exactly zero.
constexpr double kZeroPower = 1e-3;
constexpr double kZeroMagnitude = 1e-5;
constexpr double kZeroSum = 1e-4;

struct Grid {
    Curve w, cos1, sin1, cos2, sin2;

    Grid()
    {
        for (int i = 0; i < kPoints; ++i) {
            // The exponent runs from -1 to 0: i = 0 gives pi / 1102.5, about 0.00285, and i = 127
            // gives pi.
            w[i] = std::numbers::pi * std::pow(kGridSpan, i / (kPoints - 1.0) - 1.0);
            cos1[i] = std::cos(w[i]);
            sin1[i] = std::sin(w[i]);
            cos2[i] = std::cos(2.0 * w[i]);
            sin2[i] = std::sin(2.0 * w[i]);
        }
    }
};

const Grid& theGrid()
{
    // Built at the first call and then shared by all fitters, which spares the loops over the grid
    // their sines and cosines.
    static const Grid grid;
    return grid;
}

/// z^2 + c1 z + c2 at one point of the grid.
struct Quadratic {
    double real, imaginary;

    // Multiplying 1 + c1 z^-1 + c2 z^-2 by z^2 does not alter its magnitude on the unit circle, so
    // this form serves for a section's numerator and denominator.
    Quadratic(const Grid& grid, int i, double c1, double c2)
        : real(grid.cos2[i] + c1 * grid.cos1[i] + c2), imaginary(grid.sin2[i] + c1 * grid.sin1[i])
    {
    }

    double power() const { return real * real + imaginary * imaginary; }
};

double unlessZero(double value, double standIn)
{
    // A sum, because a choice would keep the loops over the grid from being vectorised.
    return value + (value == 0.0 ? standIn : 0.0);
}

double dot(const Vector& a, const Vector& b)
{
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

/// In four independent sums, which do not wait for one another.
double dot(const Curve& a, const Curve& b)
{
    // kPoints must stay a multiple of four, or the inner loop would read past the end of the
    // curves.
    Vector sums{};
    for (int i = 0; i < kPoints; i += 4) {
        for (int k = 0; k < 4; ++k)
            sums[k] += a[i + k] * b[i + k];
    }
    return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}

double length(const Vector& v)
{
    return std::sqrt(dot(v, v));
}

Vector operator*(double factor, const Vector& v)
{
    return {factor * v[0], factor * v[1], factor * v[2], factor * v[3]};
}

Vector operator+(const Vector& a, const Vector& b)
{
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]};
}

Vector operator-(const Vector& a, const Vector& b)
{
    return a + -1.0 * b;
}

Vector operator*(const std::array<Vector, 4>& matrix, const Vector& v)
{
    return {dot(matrix[0], v), dot(matrix[1], v), dot(matrix[2], v), dot(matrix[3], v)};
}

/// z^2 + c1 z + c2 after some roots were replaced by their reciprocals. That keeps the shape of its
/// magnitude, and `gain` makes up for the level.
struct Mirrored {
    double c1, c2;
    double gain = 1.0;
};

/// Mirrors a complex pair outside the unit circle, and the real roots that `isOutside` picks.
Mirrored mirrorRoots(double c1, double c2, bool (*isOutside)(double))
{
    // The product c2 of a complex pair is its squared radius. With c2 = 4 the radius is 2, so the
    // mirrored pair has radius 0.5 and product 0.25, and the gain is 4.
    const double discriminant = c1 * c1 - 4.0 * c2;
    if (discriminant < 0.0)
        return c2 > 1.0 ? Mirrored{c1 / c2, 1.0 / c2, c2} : Mirrored{c1, c2};

    std::array roots{(-c1 - std::sqrt(discriminant)) / 2.0, (-c1 + std::sqrt(discriminant)) / 2.0};
    // Leaving early returns the coefficients exactly, without the rounding of a trip through the
    // roots.
    if (std::none_of(roots.begin(), roots.end(), isOutside))
        return {c1, c2};
    double gain = 1.0;
    for (double& root : roots) {
        // For example, c1 = -2.5 and c2 = 1 have the roots 0.5 and 2. If 2 counts as outside it
        // becomes 0.5, which gives c1 = -1, c2 = 0.25 and a gain of 2.
        if (isOutside(root)) {
            gain *= std::abs(root);
            root = 1.0 / root;
        }
    }
    return {-(roots[0] + roots[1]), roots[0] * roots[1], gain};
}

} // namespace

const Curve& BiquadFitter::grid() noexcept
{
    return theGrid().w;
}

BiquadFitter::BiquadFitter(const Curve& target, const BiquadCoefficients& start) noexcept : target_(target)
{
    // Dividing by b0 takes the gain out of the shape, so b0 must not be zero.
    const Vector shape{start.b1 / start.b0, start.b2 / start.b0, start.a1, start.a2};
    maxStep_ = kMaxStepFactor * std::max(length(shape), static_cast<double>(shape.size()));
    // gradientHere() reads here_, so the starting shape has to be scored first.
    here_ = tryShape(shape);
    gradient_ = gradientHere();
}

bool BiquadFitter::iterate() noexcept
{
    const std::optional<Step> step = searchLine(searchDirection());
    // No state has changed at this point, so another call would fail in the same way.
    if (!step)
        return false;
    here_ = step->end;
    // here_ must already be the new point, while gradient_ must still hold the old gradient for
    // the difference below.
    const Vector gradient = gradientHere();
    updateInverseHessian(step->move, gradient - gradient_);
    gradient_ = gradient;
    return true;
}

BiquadCoefficients BiquadFitter::toCoefficients() const noexcept
{
    // The magnitude cannot tell a zero from its mirror image, but one beyond +1 turns the signal over.
    const auto& [b1, b2, a1, a2] = here_.shape;
    // A real zero below -1 stays where it is. A complex pair outside the circle is mirrored
    // whatever this test says.
    const Mirrored zeros = mirrorRoots(b1, b2, [](double root) { return root > 1.0; });
    const double gain = here_.gain * zeros.gain;
    return {gain, gain * zeros.c1, gain * zeros.c2, a1, a2};
}

BiquadFitter::Trial BiquadFitter::tryShape(Vector shape) const noexcept
{
    // The gain of the mirroring can be dropped, because the best gain is worked out afresh below.
    // The mirrored shape goes into the result, so the search continues from there.
    const Mirrored poles = mirrorRoots(shape[2], shape[3], [](double root) { return std::abs(root) > 1.0; });
    shape[2] = poles.c1;
    shape[3] = poles.c2;

    const Grid& grid = theGrid();
    Curve model;
    for (int i = 0; i < kPoints; ++i) {
        const Quadratic numerator(grid, i, shape[0], shape[1]);
        const Quadratic denominator(grid, i, shape[2], shape[3]);
        model[i] = std::sqrt(numerator.power() / unlessZero(denominator.power(), kZeroPower));
    }
    // The error is quadratic in the gain, and this quotient is its minimum. A flat target of 2
    // with a flat model of 0.5 gives 128 / 32 = 4, which leaves no error.
    const double gain = dot(target_, model) / unlessZero(dot(model, model), kZeroSum);

    Curve residual;
    for (int i = 0; i < kPoints; ++i)
        residual[i] = gain * model[i] - target_[i];
    return {shape, gain, dot(residual, residual)};
}

BiquadFitter::Vector BiquadFitter::gradientHere() const noexcept
{
    // The gain is at its optimum, so its own change adds nothing to the gradient.
    const auto [shape, gain, error] = here_;
    const Grid& grid = theGrid();
    std::array<Curve, 4> terms;
    for (int i = 0; i < kPoints; ++i) {
        const Quadratic n(grid, i, shape[0], shape[1]);
        const Quadratic d(grid, i, shape[2], shape[3]);
        const double nPower = unlessZero(n.power(), kZeroMagnitude * kZeroMagnitude);
        const double dPower = unlessZero(d.power(), kZeroMagnitude * kZeroMagnitude);
        const double model = std::sqrt(nPower / dPower);
        // The factor common to all four derivatives. Differentiating the square root of nPower /
        // dPower brings in 1 / nPower for a zero's coefficient and -1 / dPower for a pole's.
        const double pull = 2.0 * gain * (gain * model - target_[i]) * model;
        const double onZeros = pull / nPower;
        const double onPoles = -pull / dPower;
        terms[0][i] = onZeros * (grid.cos1[i] * n.real + grid.sin1[i] * n.imaginary);
        terms[1][i] = onZeros * n.real;
        terms[2][i] = onPoles * (grid.cos1[i] * d.real + grid.sin1[i] * d.imaginary);
        terms[3][i] = onPoles * d.real;
    }
    Vector gradient{};
    for (int i = 0; i < kPoints; ++i)
        gradient = gradient + Vector{terms[0][i], terms[1][i], terms[2][i], terms[3][i]};
    return gradient;
}

BiquadFitter::Vector BiquadFitter::searchDirection() const noexcept
{
    // While the inverse Hessian is still the identity, this is plain steepest descent. An overlong
    // step is shortened to maxStep_ without turning it.
    const Vector direction = -1.0 * (inverseHessian_ * gradient_);
    return length(direction) > maxStep_ ? maxStep_ / length(direction) * direction : direction;
}

/// Halves the step until it halves the error, or until the error rises again after a step that helped.
std::optional<BiquadFitter::Step> BiquadFitter::searchLine(const Vector& direction) const noexcept
{
    double relativeMove = 0.0;
    for (std::size_t k = 0; k < direction.size(); ++k)
        relativeMove =
            std::max(relativeMove, std::abs(direction[k]) / std::max(std::abs(here_.shape[k]), 1.0));

    std::optional<Step> previous;
    double scale = 1.0;
    // If the full step changes a coefficient by a relative 1, the trials end after 27, as 2^-27 is
    // below kSmallestMove. A zero direction gets no trial at all.
    for (int halvings = 0; halvings <= kMaxHalvings && scale * relativeMove >= kSmallestMove; ++halvings) {
        const Vector move = scale * direction;
        const Step step{move, tryShape(here_.shape + move)};
        // From an error of 8, trials of 20, 6 and 7 return the one with 6, whereas a trial of 4 or
        // less is taken at once.
        if (previous && previous->end.error < here_.error && step.end.error > previous->end.error)
            return previous;
        if (step.end.error <= here_.error / 2.0)
            return step;
        previous = step;
        scale /= 2.0;
    }
    return std::nullopt;
}

void BiquadFitter::updateInverseHessian(const Vector& step, const Vector& gradientChange) noexcept
{
    // Worked out before the loop, which overwrites the matrix in place.
    const Vector predicted = inverseHessian_ * gradientChange;
    const double curvature = dot(gradientChange, predicted);
    const double alpha = 1.0 / unlessZero(dot(gradientChange, step), kZeroSum);
    const double beta = 1.0 / unlessZero(curvature, kZeroSum);
    const Vector u = alpha * step - beta * predicted;
    for (std::size_t i = 0; i < step.size(); ++i) {
        for (std::size_t j = i; j < step.size(); ++j) {
            // Unless a divisor was replaced, the updated matrix maps gradientChange exactly onto
            // step, because u is perpendicular to gradientChange. Computing one triangle and
            // copying it keeps the matrix symmetric.
            inverseHessian_[i][j] +=
                alpha * step[i] * step[j] - beta * predicted[i] * predicted[j] + curvature * u[i] * u[j];
            inverseHessian_[j][i] = inverseHessian_[i][j];
        }
    }
}

} // namespace tonalith
