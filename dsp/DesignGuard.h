#pragma once

#include "dsp/AnalogPrototype.h"
#include "dsp/Biquad.h"

#include <array>

namespace tonalith {

/// Checks digital sections against one analogue section where the fitter cannot see, and replaces
/// those that fail.
class DesignGuard {
public:
    /// `section` is in radians per sample.
    DesignGuard(const AnalogSection& section, double sampleRate) noexcept;

    /// The worst error of `design` in dB, sought on a grid and around every analogue and digital
    /// resonance. Outside 20 Hz to 20 kHz, and where the section is 30 dB down, only excess gain counts.
    /// Infinite for a design that is not stable.
    double score(const BiquadCoefficients& design) const noexcept;

    /// `preferred` if it scores within `tolerance` dB. Otherwise the best of it, `alternative` and some
    /// warped designs, or unity if none of them is stable.
    BiquadCoefficients choose(const BiquadCoefficients& preferred, const BiquadCoefficients& alternative,
                              double tolerance) const noexcept;

private:
    /// One frequency at which designs are judged.
    struct Probe {
        CirclePoint point;
        double power; ///< Of the analogue section, but no less than the floor.
        bool excessOnly;

        /// The error as a ratio of powers, 1 when there is none.
        double error(const BiquadCoefficients& design) const noexcept;
    };

    static constexpr int kMaxProbes = 128;

    Probe probeAt(double w) const noexcept;
    void addProbe(double w) noexcept { probes_[probeCount_++] = probeAt(w); }
    std::array<double, 5> anchors() const noexcept;

    AnalogSection section_;
    double lowest_; ///< The audible range, in radians per sample.
    double highest_;
    std::array<Probe, kMaxProbes> probes_;
    int probeCount_ = 0;
};

} // namespace tonalith
