#pragma once

#include "dsp/ComplexBuffer.h"
#include "dsp/InstructionSet.h"

#include <span>
#include <vector>

namespace tonalith {

/// The twiddle factors and the work space of the transforms below, whose sizes are powers of two.
///
/// A transform grows the tables when they are too small for it, and allocates nothing otherwise. It also
/// writes to them, so every thread needs tables of its own.
class FftTables {
public:
    explicit FftTables(InstructionSet instructions = bestInstructionSet()) : instructions_(instructions) {}
    FftTables(FftTables&&) = default;
    FftTables& operator=(FftTables&&) = default;

    /// Prepares for complex transforms of up to `points` points.
    void reserve(int points);

private:
    friend void complexFft(std::span<Complex> data, int sign, FftTables& tables);
    friend void realFftForward(std::span<const double> samples, std::span<Complex> bins, FftTables& tables);
    friend void realFftInverse(std::span<Complex> bins, std::span<double> samples, FftTables& tables);

    /// The first quarter of the circle in `samples` steps or a multiple of that, for the real transforms.
    std::span<const Complex> cosineTable(int samples);

    InstructionSet instructions_;
    ComplexBuffer scratch_;
    /// Entry k, with w = e^(2 pi i / 2^k): w^p for each p below 2^k / 4, then all w^2p, then all w^3p.
    std::vector<ComplexBuffer> twiddles_;
    std::vector<const Complex*> twiddleStarts_;
    ComplexBuffer cosines_;
};

/// X[k] = the sum over j of x[j] e^(-2 pi i jk / size) when `sign` is negative, and with the positive
/// exponent otherwise. In place, unscaled, in natural order.
void complexFft(std::span<Complex> data, int sign, FftTables& tables);

inline void complexFftForward(std::span<Complex> data, FftTables& tables)
{
    complexFft(data, -1, tables);
}

inline void complexFftInverse(std::span<Complex> data, FftTables& tables)
{
    complexFft(data, +1, tables);
}

/// Bins 0 to N/2 of the forward transform of N real samples, N being 4 or more.
void realFftForward(std::span<const double> samples, std::span<Complex> bins, FftTables& tables);

/// The real parts of the unscaled inverse transform of bins 0 to N/2 and their mirror images. The bins are
/// used up as work space.
void realFftInverse(std::span<Complex> bins, std::span<double> samples, FftTables& tables);

/// The analyser's transform, in place and unscaled. data[0] becomes the sum and data[1] the alternating sum
/// of the samples; data[2k] and data[2k + 1] their sums against cos and sin of 2 pi jk / 8192.
void realFft8192(std::span<double, 8192> data, FftTables& tables);

} // namespace tonalith
