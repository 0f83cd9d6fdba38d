#pragma once

#include "core/Preferences.h"
#include "dsp/Relaxed.h"

#include <array>
#include <span>

namespace tonalith {

/// The share of the distance to the signal that an envelope covers with each sample.
double meterCoefficient(MeterType meterType, bool attack, double sampleRate);

/// The levels of two channels. 1 is full scale.
class MeterEnvelopes {
public:
    /// [any thread]
    void setBallistics(MeterType meterType, double sampleRate);
    void reset() noexcept;
    double level(int channel) const noexcept { return levels_[channel]; }

    /// [audio thread] `second` is as long as `first`. If it is empty, its level is 0.
    void update(std::span<const double> first, std::span<const double> second) noexcept;

private:
    Relaxed<double> attack_;
    Relaxed<double> release_;
    std::array<Relaxed<double>, 2> levels_;
};

} // namespace tonalith
