/*
 * Times anti-aliased line drawing for a graph's fills and outlines on a bitmap in memory. Both
 * benchmarks go column by column and keep drawing over the same bitmap, one with long vertical
 * strokes and the other with many short slanted ones.
 */
#include "editor/framework/Drawing.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace tonalith::bench {
namespace {

constexpr int kWidth = 525;
constexpr int kHeight = 249;
constexpr Rgb kColour{255, 127, 0};

/// The most that a graph can fill: nine bands at full gain over two full spectra.
void graphFills(benchmark::State& state)
{
    CDIB dib(CRect{0, 0, kWidth, kHeight});
    for (auto _ : state) {
        for (int column = 0; column < kWidth; ++column) {
            const double x = column + 0.5;
            for (int channel = 0; channel < 2; ++channel)
                drawLineAA(dib, x, 0.3, x, kHeight, 1, kColour, 0.15);
            // Even bands fill from the middle up and odd ones down. With the two spectra that
            // makes 11 lines a column, or 5775 an iteration.
            for (int band = 0; band < 9; ++band)
                drawLineAA(dib, x, kHeight / 2.0, x, band % 2 == 0 ? 0.3 : kHeight - 0.3, 1, kColour, 0.25);
        }
        // Makes the compiler treat the pixels as read, so it cannot drop the drawing.
        benchmark::ClobberMemory();
    }
}

/// Twelve curves, each of one short line for every column.
void graphOutlines(benchmark::State& state)
{
    CDIB dib(CRect{0, 0, kWidth, kHeight});
    // The last curve starts 440 samples in, so the largest index is 524 + 440 = 964, within the
    // 1050 samples.
    std::array<double, 2 * kWidth> wave{};
    for (std::size_t i = 0; i < wave.size(); ++i)
        wave[i] = kHeight / 2.0 + 100 * std::sin(static_cast<double>(i) / 50);
    for (auto _ : state) {
        for (int column = 1; column < kWidth; ++column) {
            for (int curve = 0; curve < 12; ++curve) {
                const int i = column + 40 * curve;
                drawLineAA(dib, column - 0.5, wave[i - 1], column + 0.5, wave[i], 1, kColour, 0.5);
            }
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(graphFills)->Name("Drawing/GraphFills")->Unit(benchmark::kMicrosecond);
BENCHMARK(graphOutlines)->Name("Drawing/GraphOutlines")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tonalith::bench
