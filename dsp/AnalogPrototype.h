#pragma once

#include "dsp/BandSettings.h"

#include <array>
#include <complex>
#include <span>

namespace tonalith {

/// H(s) = (b2 s^2 + b1 s + b0) / (a2 s^2 + a1 s + a0). The default is unity.
///
/// A first-order section has b0 = a0 = 0 and is read with s cancelled. The evaluations are inline,
/// because the long impulse responses need them at tens of thousands of frequencies.
struct AnalogSection {
    double b2 = 0.0, b1 = 0.0, b0 = 1.0;
    double a2 = 0.0, a1 = 0.0, a0 = 1.0;

    bool isFirstOrder() const noexcept { return b0 == 0.0 && a0 == 0.0; }
    bool isUnity() const noexcept { return b2 == a2 && b1 == a1 && b0 == a0; }

    /// The same response with no common factor s, so that it is defined at w = 0 too.
    AnalogSection reduced() const noexcept
    {
        return isFirstOrder() ? AnalogSection{0.0, b2, b1, 0.0, a2, a1} : *this;
    }

    /// H(jw).
    std::complex<double> response(double w) const noexcept
    {
        const AnalogSection s = reduced();
        const double nr = s.b0 - w * w * s.b2, ni = w * s.b1;
        const double dr = s.a0 - w * w * s.a2, di = w * s.a1;
        const double scale = 1.0 / (dr * dr + di * di);
        return {(nr * dr + ni * di) * scale, (ni * dr - nr * di) * scale};
    }

    /// The squared magnitudes at jw of the numerator and of the denominator.
    double numeratorPower(double w) const noexcept
    {
        const AnalogSection s = reduced();
        return power(s.b0 - w * w * s.b2, w * s.b1);
    }

    double denominatorPower(double w) const noexcept
    {
        const AnalogSection s = reduced();
        return power(s.a0 - w * w * s.a2, w * s.a1);
    }

    bool operator==(const AnalogSection&) const = default;

private:
    static double power(double real, double imaginary) noexcept
    {
        return real * real + imaginary * imaginary;
    }
};

/// The analogue filter that a band stands for: the product of its sections. It is the reference for
/// every process mode and for the graph. A plain value: build it once and evaluate it often.
struct AnalogPrototype {
    std::array<AnalogSection, kMaxSections> sections{};
    int count = 1;

    std::span<const AnalogSection> used() const noexcept { return std::span(sections).first(count); }

    bool operator==(const AnalogPrototype&) const = default;
};

/// The prototype of `band`, to be evaluated in Hz. A bypassed band's is unity.
AnalogPrototype buildAnalogPrototype(const BandSettings& band) noexcept;

/// The same with the band's frequency at `w`, to be evaluated in whatever unit `w` has.
AnalogPrototype buildAnalogPrototype(const BandSettings& band, double w) noexcept;

/// The Q that a bell of amplitude `a` (the root of its peak gain) gets under the gain-to-Q
/// interaction: as narrow as if its gain in dB were divided by `interaction`.
double trueQ(double a, double q, double interaction) noexcept;

/// The Q that `band` really has: trueQ() for a bell or band-pass, `q` for the other types.
double trueQ(const BandSettings& band, double q) noexcept;

/// |H(jw)|.
double analogMagnitude(const AnalogPrototype& prototype, double w) noexcept;

/// The phase of H(jw) in radians: the sum of the sections' phases, each between -pi and pi.
double analogPhase(const AnalogPrototype& prototype, double w) noexcept;

} // namespace tonalith
