#pragma once

#include "dsp/Biquad.h"

#include <array>
#include <optional>

namespace tonalith {

/// Refines one section so that its magnitude follows a target curve, by least squares.
///
/// It searches over the shape (the two zeros and the two poles) with a quasi-Newton method, BFGS, while
/// the gain is always the best one for the shape. It sees nothing between its grid points, so a narrow
/// resonance can slip through: DesignGuard catches those.
class BiquadFitter {
public:
    static constexpr int kPoints = 128;
    using Curve = std::array<double, kPoints>;

    /// Where the target is given, in radians per sample: evenly spaced in the logarithm, from what is
    /// 20 Hz at 44.1 kHz up to Nyquist.
    static const Curve& grid() noexcept;

    /// `target` holds the magnitudes wanted at grid(). The gain of `start` does not matter.
    BiquadFitter(const Curve& target, const BiquadCoefficients& start) noexcept;

    /// The summed squared error of the present shape.
    double evaluate() const noexcept { return here_.error; }

    /// Takes one step that lowers the error. False, and no step, when it finds none.
    bool iterate() noexcept;

    /// The present section. No pole is outside the unit circle, and the polarity is not inverted.
    BiquadCoefficients toCoefficients() const noexcept;

private:
    /// b1 / b0, b2 / b0, a1, a2.
    using Vector = std::array<double, 4>;

    struct Trial {
        Vector shape;
        double gain;
        double error;
    };

    struct Step {
        Vector move;
        Trial end;
    };

    Trial tryShape(Vector shape) const noexcept;
    Vector gradientHere() const noexcept;
    Vector searchDirection() const noexcept;
    std::optional<Step> searchLine(const Vector& direction) const noexcept;
    void updateInverseHessian(const Vector& step, const Vector& gradientChange) noexcept;

    Curve target_;
    Trial here_;
    Vector gradient_;
    std::array<Vector, 4> inverseHessian_{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    double maxStep_;
};

} // namespace tonalith
