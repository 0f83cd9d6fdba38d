#pragma once

#include "dsp/SpectralKernels.h"

namespace tonalith {

/// The one text of the SpectralKernels, for any width of vector. `Simd` supplies:
///
///   Vector               kPoints complex points, real part first
///   repeat(re, im)       that point in every place
///   swapParts(v)         (im, re) of each point
///   realParts(v)         (re, re) of each point
///   imaginaryParts(v)    (im, im) of each point
///   transpose(v)         reorders four vectors so that the first points of all four come first
///
/// `Simd` must be local to its file, and nothing here may call a shared inline function: the linker could
/// otherwise pick a copy that was compiled for instructions the processor lacks.
template <typename Simd>
class SpectralLoops {
public:
    static constexpr SpectralKernels kernels() { return {transform, addProducts, filter}; }

private:
    using Vector = typename Simd::Vector;
    static constexpr int kPoints = Simd::kPoints;
    static constexpr int kGroup = SpectralKernels::kGroup;

    /// Independent sums kept at once: enough to hide the adder's delay, few enough for eight registers.
    static constexpr int kSums = 4;

    static Vector load(const Complex* from)
    {
        Vector vector;
        __builtin_memcpy(&vector, from, sizeof vector);
        return vector;
    }

    static void store(Complex* to, Vector vector)
    {
        __builtin_memcpy(static_cast<void*>(to), &vector, sizeof vector);
    }

    /// A factor, laid out so that applying it takes two multiplications.
    struct Rotation {
        Vector cosine;
        Vector sine; ///< (-sin, sin)

        Vector operator()(Vector x) const { return x * cosine + Simd::swapParts(x) * sine; }
    };

    /// `quarterTurn` is (-sign, sign): with the parts swapped, it multiplies by i times the exponent's sign.
    static Rotation rotationsAt(const Complex* twiddles, Vector quarterTurn)
    {
        const Vector factors = load(twiddles);
        return {Simd::realParts(factors), Simd::imaginaryParts(factors) * quarterTurn};
    }

    static Rotation repeatedRotation(const Complex* twiddle, Vector quarterTurn)
    {
        const auto* parts = reinterpret_cast<const double*>(twiddle);
        return {Simd::repeat(parts[0], parts[0]), Simd::repeat(parts[1], parts[1]) * quarterTurn};
    }

    struct Four {
        Vector bin[4];
    };

    /// The four-point transform of the points that lie `step` apart.
    static Four butterfly(const Complex* in, int step, Vector quarterTurn)
    {
        const Vector a = load(in);
        const Vector b = load(in + step);
        const Vector c = load(in + 2 * step);
        const Vector d = load(in + 3 * step);
        const Vector turned = Simd::swapParts(b - d);
        return {{(a + c) + (b + d), (a - c) + turned * quarterTurn, (a + c) - (b + d),
                 (a - c) - turned * quarterTurn}};
    }

    /// Splits one sequence into four interleaved ones. Neighbours have different twiddles here.
    static void firstPass(const Complex* in, Complex* out, int points, const Complex* twiddles,
                          Vector quarterTurn)
    {
        const int quarter = points / 4;
        for (int p = 0; p < quarter; p += kPoints) {
            Four y = butterfly(in + p, quarter, quarterTurn);
            for (int k = 1; k < 4; ++k)
                y.bin[k] = rotationsAt(twiddles + (k - 1) * quarter + p, quarterTurn)(y.bin[k]);
            Simd::transpose(y.bin);
            for (int k = 0; k < 4; ++k)
                store(out + 4 * p + k * kPoints, y.bin[k]);
        }
    }

    /// Splits each of `stride` interleaved sequences of `length` points into four.
    static void middlePass(const Complex* in, Complex* out, int length, int stride, const Complex* twiddles,
                           Vector quarterTurn)
    {
        const int quarter = length / 4;
        for (int p = 0; p < quarter; ++p, in += stride, out += 4 * stride) {
            const Rotation once = repeatedRotation(twiddles + p, quarterTurn);
            const Rotation twice = repeatedRotation(twiddles + quarter + p, quarterTurn);
            const Rotation thrice = repeatedRotation(twiddles + 2 * quarter + p, quarterTurn);
            for (int q = 0; q < stride; q += kPoints) {
                const Four y = butterfly(in + q, quarter * stride, quarterTurn);
                store(out + q, y.bin[0]);
                store(out + q + stride, once(y.bin[1]));
                store(out + q + 2 * stride, twice(y.bin[2]));
                store(out + q + 3 * stride, thrice(y.bin[3]));
            }
        }
    }

    static void lastPassOfFour(const Complex* in, Complex* out, int stride, Vector quarterTurn)
    {
        for (int q = 0; q < stride; q += kPoints) {
            const Four y = butterfly(in + q, stride, quarterTurn);
            for (int k = 0; k < 4; ++k)
                store(out + q + k * stride, y.bin[k]);
        }
    }

    static void lastPassOfEight(const Complex* in, Complex* out, int stride, Vector quarterTurn)
    {
        constexpr double kRootOfHalf = 0.70710678118654752440;
        const Rotation eighthTurn{Simd::repeat(kRootOfHalf, kRootOfHalf), quarterTurn * kRootOfHalf};
        for (int q = 0; q < stride; q += kPoints) {
            const Four even = butterfly(in + q, 2 * stride, quarterTurn);
            const Four odd = butterfly(in + q + stride, 2 * stride, quarterTurn);
            const Vector turned[4] = {odd.bin[0], eighthTurn(odd.bin[1]),
                                      Simd::swapParts(odd.bin[2]) * quarterTurn,
                                      Simd::swapParts(eighthTurn(odd.bin[3])) * quarterTurn};
            for (int k = 0; k < 4; ++k) {
                store(out + q + k * stride, even.bin[k] + turned[k]);
                store(out + q + (k + 4) * stride, even.bin[k] - turned[k]);
            }
        }
    }

    /// Stockham's radix-4 transform, which sorts as it goes by alternating between two arrays. The last
    /// pass writes the places that it reads, so it can end in `data` whichever array it starts from.
    ///
    /// It is flattened because a call that passes a wide vector leaves the registers' upper halves in use,
    /// which makes all the SSE2 code that follows several times slower.
    [[gnu::flatten]] static void transform(Complex* data, Complex* scratch, int points, int sign,
                                           const Complex* const* twiddles)
    {
        const Vector quarterTurn = Simd::repeat(-sign, sign);
        Complex* in = data;
        int length = points;
        for (; length > 8; length /= 4) {
            Complex* out = in == data ? scratch : data;
            const Complex* factors = twiddles[__builtin_ctz(length)];
            if (length == points)
                firstPass(in, out, points, factors, quarterTurn);
            else
                middlePass(in, out, length, points / length, factors, quarterTurn);
            in = out;
        }
        if (length == 8)
            lastPassOfEight(in, data, points / 8, quarterTurn);
        else
            lastPassOfFour(in, data, points / 4, quarterTurn);
    }

    static void addProducts(Complex* sum, const SpectrumPair* pairs, int count, int points)
    {
        constexpr int kVectors = kSums / 2;
        for (int at = 0; at < points; at += kVectors * kPoints) {
            Vector byReal[kVectors] = {};
            Vector byImaginary[kVectors] = {};
            for (int pair = 0; pair < count; ++pair) {
                for (int v = 0; v < kVectors; ++v) {
                    const Vector signal = load(pairs[pair].signal + at + v * kPoints);
                    const Vector response = load(pairs[pair].response + at + v * kPoints);
                    byReal[v] += signal * Simd::realParts(response);
                    byImaginary[v] += signal * Simd::imaginaryParts(response);
                }
            }
            for (int v = 0; v < kVectors; ++v) {
                Complex* to = sum + at + v * kPoints;
                store(to, load(to) + byReal[v] + Simd::swapParts(byImaginary[v]) * Simd::repeat(-1, 1));
            }
        }
    }

    static void filter(Complex* output, const Complex* input, int frames, const double* taps, int tapCount)
    {
        static_assert(kGroup % (kSums * kPoints) == 0);
        for (int at = 0; at < frames; at += kSums * kPoints) {
            Vector sums[kSums] = {};
            for (int k = 0; k < tapCount; ++k) {
                const Vector tap = Simd::repeat(taps[k], taps[k]);
                for (int v = 0; v < kSums; ++v)
                    sums[v] += tap * load(input + at - k + v * kPoints);
            }
            for (int v = 0; v < kSums; ++v)
                store(output + at + v * kPoints, sums[v]);
        }
    }
};

} // namespace tonalith
