#pragma once

#include "dsp/ComplexBuffer.h"
#include "dsp/InstructionSet.h"

namespace tonalith {

/// Two arrays to be multiplied point by point.
struct SpectrumPair {
    const Complex* signal;
    const Complex* response;
};

/// The inner loops of the FFT and of the convolver, compiled for one instruction set.
struct SpectralKernels {
    /// The loops work on groups of this many points.
    static constexpr int kGroup = 8;

    /// Transforms `points` values in place, with an exponent of the given sign (-1 or +1). `scratch` is as
    /// long as the data. `twiddles[k]` serves a pass over 2^k points: see FftTables.
    void (*transform)(Complex* data, Complex* scratch, int points, int sign, const Complex* const* twiddles);

    /// Adds the products of `count` pairs to `sum`. `points` is a whole number of groups.
    void (*addProducts)(Complex* sum, const SpectrumPair* pairs, int count, int points);

    /// output[n] = the sum over k of taps[k] x input[n - k], for `frames` rounded up to whole groups.
    void (*filter)(Complex* output, const Complex* input, int frames, const double* taps, int tapCount);
};

extern const SpectralKernels kSpectralKernelsSse2;
extern const SpectralKernels kSpectralKernelsAvx2;

inline const SpectralKernels& spectralKernels(InstructionSet instructions) noexcept
{
    return instructions == InstructionSet::avx2 ? kSpectralKernelsAvx2 : kSpectralKernelsSse2;
}

} // namespace tonalith
