#pragma once

#include <span>
#include <vector>

namespace tonalith {

/// The window computed last. Every thread needs a cache of its own.
struct KaiserCache {
    double beta = 0;
    std::vector<double> values;
};

/// Multiplies two or more samples by the Kaiser window of their length.
void kaiserWindow(std::span<double> data, double beta, KaiserCache& cache);

/// Value `index` of the Kaiser window of `length` samples, which is centred on (length - 1) / 2.
double kaiserValue(int index, int length, double beta);

/// The modified Bessel function of the first kind and order 0, to about seven digits.
double besselI0(double x);

} // namespace tonalith
