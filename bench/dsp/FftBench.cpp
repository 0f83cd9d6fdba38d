/*
 * Times the complex forward transform against FFTW at the powers of two from 64 to 131072 points.
 * Each size gets one benchmark with the best instruction set, one with SSE2 and one with FFTW, and
 * a bar that compares the first with the last. Tables and plans are made ahead of the timed loops,
 * so only the transforms count.
 */
#include "bench/Bars.h"
#include "dsp/Fft.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <string>

namespace tonalith::bench {
namespace {

constexpr int kFewestPoints = 64;
constexpr int kMostPoints = 131072;

// Both transform zeros, in place: the time does not depend on the values, and any others would overflow.

void transform(benchmark::State& state, InstructionSet instructions)
{
    ComplexBuffer data(state.range());
    FftTables tables(instructions);
    tables.reserve(static_cast<int>(data.size()));
    for ([[maybe_unused]] auto iteration : state)
        complexFftForward(data, tables);
}

void transformWithFftw(benchmark::State& state)
{
    ComplexBuffer data(state.range());
    // This relies on a Complex being laid out as two doubles, the real part first.
    auto* points = reinterpret_cast<fftw_complex*>(data.data());
    fftw_plan plan =
        fftw_plan_dft_1d(static_cast<int>(data.size()), points, points, FFTW_FORWARD, FFTW_MEASURE);
    // Planning with FFTW_MEASURE runs trial transforms that overwrite the array, so the zeros must
    // be written after it.
    std::fill(data.begin(), data.end(), Complex{});
    for ([[maybe_unused]] auto iteration : state)
        fftw_execute(plan);
    fftw_destroy_plan(plan);
}

bool registerBenchmarks()
{
    for (int points = kFewestPoints; points <= kMostPoints; points *= 2) {
        for (auto* added : {benchmark::RegisterBenchmark("Fft", transform, bestInstructionSet()),
                            benchmark::RegisterBenchmark("FftSse2", transform, InstructionSet::sse2),
                            benchmark::RegisterBenchmark("Fftw", transformWithFftw)})
            added->Arg(points)->MinTime(0.03)->Repetitions(5);
        const std::string size = std::to_string(points);
        addBar({"complex FFT of " + size + " points, against FFTW", "Fft/" + size, "Fftw/" + size, 1.1});
    }
    return true;
}

const bool kRegistered = registerBenchmarks();

} // namespace
} // namespace tonalith::bench
