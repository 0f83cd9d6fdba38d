#pragma once

#include "dsp/AnalogPrototype.h"
#include "dsp/Biquad.h"

namespace tonalith {

// Closed-form designs that are close enough for the fitter to start from. All frequencies, those of an
// analogue section included, are in radians per sample. Above Nyquist the results mean nothing.

/// A bell of `gain` dB at `w0` that has the analogue bell's gain at Nyquist and at its lower band edge.
/// `q` is the bell's trueQ().
BiquadCoefficients designBellMatchedNyquist(double gain, double w0, double q) noexcept;

/// A blend of the matched-z design of `section` and its bilinear design prewarped at `w0`, in the
/// proportion that their magnitudes at Nyquist suggest.
BiquadCoefficients designMatchedZ(double w0, const AnalogSection& section) noexcept;

/// A one-pole low-pass or high-pass filter with its corner at `w0`.
BiquadCoefficients designOnePole(FilterType type, double w0) noexcept;

} // namespace tonalith
