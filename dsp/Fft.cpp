/*
 * Transforms power-of-two sizes, complex ones directly and real ones through a complex transform
 * of half the size. The real routines pack neighbouring samples into one complex value, and
 * exchangeMirroredBins() separates or recombines the two interleaved spectra, so the inverse
 * retraces the forward path backwards. FftTables grows on demand and is then reused by later
 * calls. No step divides by the size, so forward and then inverse returns N samples multiplied by
 * N.
 */
#include "dsp/Fft.h"

#include "dsp/SpectralKernels.h"

#include <array>
#include <bit>
#include <numbers>

namespace tonalith {
namespace {

/// A shorter transform has too few butterflies side by side to fill a wide vector.
constexpr int kFewestPointsForWideVectors = 16;

/// e^(2 pi i p / steps) for each p below steps / 4.
ComplexBuffer makeCosineTable(int steps)
{
    ComplexBuffer quadrant(steps / 4);
    for (int p = 0; p < steps / 4; ++p)
        quadrant[p] = std::polar(1.0, 2 * std::numbers::pi * p / steps);
    return quadrant;
}

ComplexBuffer makeTwiddleTable(int points)
{
    const ComplexBuffer quadrant = makeCosineTable(points);
    const int quarter = points / 4;
    ComplexBuffer twiddles;
    twiddles.reserve(3 * quarter);
    for (int power = 1; power <= 3; ++power) {
        for (int p = 0; p < quarter; ++p) {
            // Only a quarter circle is computed; whole quarters in the exponent become an exact
            // turn by 1, i or -1. With 16 points, power 3 and p = 3, the exponent 9 is two
            // quarters of 4 and 1 over, so the entry is -quadrant[1].
            constexpr std::array<Complex, 3> kQuarterTurns{{{1, 0}, {0, 1}, {-1, 0}}};
            twiddles.push_back(times(quadrant[power * p % quarter], kQuarterTurns[power * p / quarter]));
        }
    }
    return twiddles;
}

/// A real transform is a complex one of half the size, with the even samples as real parts and the odd ones
/// as imaginary parts. This step turns that spectrum into the real one (sign -1) or back (sign +1), for the
/// bins between the first and the last.
void exchangeMirroredBins(std::span<Complex> bins, int sign, std::span<const Complex> cosines)
{
    const int half = static_cast<int>(bins.size()) - 1;
    // The table may be finer than needed: made for 8192 samples it holds 2048 entries, so 64
    // samples (half = 32) use one entry in 128.
    const int stride = 2 * static_cast<int>(cosines.size()) / half;
    const double scale = sign < 0 ? 0.5 : 1.0;
    for (int k = 1; k < half / 2; ++k) {
        const Complex twiddle = cosines[k * stride];
        const Complex mirrored = std::conj(bins[half - k]);
        const Complex even = bins[k] + mirrored;
        const Complex odd = times(bins[k] - mirrored, {-twiddle.imag(), sign * twiddle.real()});
        bins[k] = scale * (even + odd);
        bins[half - k] = scale * std::conj(even - odd);
    }
    // The middle bin is its own mirror image and its twiddle is a quarter turn, which leaves just
    // a conjugate.
    bins[half / 2] = 2 * scale * std::conj(bins[half / 2]);
}

} // namespace

void FftTables::reserve(int points)
{
    if (points <= std::ssize(scratch_))
        return;
    const auto tableCount = std::bit_width(static_cast<unsigned>(points));
    twiddles_.reserve(tableCount);
    twiddleStarts_.reserve(tableCount);
    while (twiddles_.size() < tableCount) {
        twiddles_.push_back(makeTwiddleTable(1 << twiddles_.size()));
        twiddleStarts_.push_back(twiddles_.back().data());
    }
    // The scratch space grows last because its size is what the early return tests. If an
    // allocation above throws, the next call carries on from the tables already made.
    scratch_ = ComplexBuffer(points);
}

std::span<const Complex> FftTables::cosineTable(int samples)
{
    if (samples / 4 > std::ssize(cosines_))
        cosines_ = makeCosineTable(samples);
    return cosines_;
}

void complexFft(std::span<Complex> data, int sign, FftTables& tables)
{
    const int points = static_cast<int>(data.size());
    if (points == 2) {
        const Complex difference = data[0] - data[1];
        data[0] += data[1];
        data[1] = difference;
    }
    if (points <= 2)
        return;

    tables.reserve(points);
    const auto instructions =
        points >= kFewestPointsForWideVectors ? tables.instructions_ : InstructionSet::sse2;
    spectralKernels(instructions)
        .transform(data.data(), tables.scratch_.data(), points, sign < 0 ? -1 : 1,
                   tables.twiddleStarts_.data());
}

void realFftForward(std::span<const double> samples, std::span<Complex> bins, FftTables& tables)
{
    const int half = static_cast<int>(samples.size()) / 2;
    for (int j = 0; j < half; ++j)
        bins[j] = {samples[2 * j], samples[2 * j + 1]};
    complexFftForward(bins.first(half), tables);
    exchangeMirroredBins(bins, -1, tables.cosineTable(2 * half));
    // Bin 0 of the packed transform holds the sum of the even samples and, as its imaginary part,
    // that of the odd ones. The last bin is written first because the next line overwrites
    // bins[0].
    bins[half] = bins[0].real() - bins[0].imag();
    bins[0] = bins[0].real() + bins[0].imag();
}

void realFftInverse(std::span<Complex> bins, std::span<double> samples, FftTables& tables)
{
    const int half = static_cast<int>(samples.size()) / 2;
    bins[0] = {bins[0].real() + bins[half].real(), bins[0].real() - bins[half].real()};
    exchangeMirroredBins(bins, +1, tables.cosineTable(2 * half));
    complexFftInverse(bins.first(half), tables);
    for (int j = 0; j < half; ++j) {
        samples[2 * j] = bins[j].real();
        samples[2 * j + 1] = bins[j].imag();
    }
}

void realFft8192(std::span<double, 8192> data, FftTables& tables)
{
    constexpr int kHalf = 4096;
    std::array<Complex, kHalf + 1> bins;
    realFftForward(data, bins, tables);
    for (int k = 0; k < kHalf; ++k) {
        data[2 * k] = bins[k].real();
        data[2 * k + 1] = -bins[k].imag();
    }
    // Bin 0 has no imaginary part worth keeping, so its slot carries the last bin, which is real
    // too.
    data[1] = bins[kHalf].real();
}

} // namespace tonalith
