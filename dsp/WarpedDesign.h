#pragma once

#include "dsp/AnalogPrototype.h"
#include "dsp/Biquad.h"

namespace tonalith {

/// A design with exactly the magnitudes of `section`, but on a warped frequency axis: at w it has the
/// section's magnitude at W, where 1 / W^2 = A cot^2(w / 2) + B.
///
/// A and B are chosen so that W = w at the two anchors, which must differ and lie below Nyquist. Unlike
/// the bilinear warp, this one reaches only a finite W at Nyquist, so it also serves a section that is
/// tuned above Nyquist. All frequencies are in radians per sample.
BiquadCoefficients designWarped(const AnalogSection& section, double anchor1, double anchor2) noexcept;

} // namespace tonalith
