/*
 * Supplies the shared loops with vectors of a single complex point and builds the SSE2 table of
 * kernels from them.
 */
#include "dsp/SpectralLoops.h"

namespace tonalith {
namespace {

struct Sse2 {
    using Vector = double __attribute__((vector_size(16)));
    static constexpr int kPoints = 1;

    static Vector repeat(double re, double im) { return Vector{re, im}; }
    static Vector swapParts(Vector v) { return __builtin_shufflevector(v, v, 1, 0); }
    static Vector realParts(Vector v) { return __builtin_shufflevector(v, v, 0, 0); }
    static Vector imaginaryParts(Vector v) { return __builtin_shufflevector(v, v, 1, 1); }
    // With one point to a vector, the four bins are in order already.
    static void transpose(Vector (&)[4]) {}
};

} // namespace

constinit const SpectralKernels kSpectralKernelsSse2 = SpectralLoops<Sse2>::kernels();

} // namespace tonalith
