/*
 * Supplies the shared loops with vectors of two complex points and builds the AVX2 table of
 * kernels from them.
 */
#include "dsp/SpectralLoops.h"

namespace tonalith {
namespace {

struct Avx2 {
    using Vector = double __attribute__((vector_size(32)));
    static constexpr int kPoints = 2;

    static Vector repeat(double re, double im) { return Vector{re, im, re, im}; }
    static Vector swapParts(Vector v) { return __builtin_shufflevector(v, v, 1, 0, 3, 2); }
    static Vector realParts(Vector v) { return __builtin_shufflevector(v, v, 0, 0, 2, 2); }
    static Vector imaginaryParts(Vector v) { return __builtin_shufflevector(v, v, 1, 1, 3, 3); }

    // If v[k] holds points k0 and k1, the result is (00, 10), (20, 30), (01, 11), (21, 31). The
    // first pass can then store all four bins of one point before those of its neighbour.
    static void transpose(Vector (&v)[4])
    {
        const Vector before[4] = {v[0], v[1], v[2], v[3]};
        v[0] = __builtin_shufflevector(before[0], before[1], 0, 1, 4, 5);
        v[1] = __builtin_shufflevector(before[2], before[3], 0, 1, 4, 5);
        v[2] = __builtin_shufflevector(before[0], before[1], 2, 3, 6, 7);
        v[3] = __builtin_shufflevector(before[2], before[3], 2, 3, 6, 7);
    }
};

} // namespace

constinit const SpectralKernels kSpectralKernelsAvx2 = SpectralLoops<Avx2>::kernels();

} // namespace tonalith
