#pragma once

#include "dsp/BandSettings.h"

#include <array>
#include <span>

namespace tonalith {

/// One digital second-order section: y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2. The default is unity.
struct BiquadCoefficients {
    double b0 = 1.0, b1 = 0.0, b2 = 0.0;
    double a1 = 0.0, a2 = 0.0;

    /// Finite, with both poles strictly inside the unit circle.
    bool isStable() const noexcept;

    bool operator==(const BiquadCoefficients&) const = default;
};

/// The sections of one band, in series. Those beyond `count` are unity, and so is a design of none.
struct CascadeDesign {
    std::array<BiquadCoefficients, kMaxSections> sections{};
    int count = 0;

    std::span<const BiquadCoefficients> used() const noexcept { return std::span(sections).first(count); }

    bool operator==(const CascadeDesign&) const = default;
};

/// A frequency on the unit circle, in a form that loses no precision near 0 or near Nyquist.
class CirclePoint {
public:
    CirclePoint() = default;

    /// `w` is in radians per sample.
    explicit CirclePoint(double w) noexcept;

    /// The squared magnitude of c0 + c1 z^-1 + c2 z^-2 here.
    double power(double c0, double c1, double c2) const noexcept
    {
        const double real = (c0 + c1 + c2) * cosSquared_ - (c0 - c1 + c2) * sinSquared_;
        return real * real + 4.0 * (c0 - c2) * (c0 - c2) * sinSquared_ * cosSquared_;
    }

private:
    double sinSquared_ = 0.0; ///< Of half the angle, as is the cosine.
    double cosSquared_ = 1.0;
};

/// The magnitude of `sections` in series at `w` radians per sample.
double digitalMagnitude(std::span<const BiquadCoefficients> sections, double w) noexcept;

} // namespace tonalith
