/*
 * Times the core inside this process, with no files involved. The filter bank alone gives the
 * base, and the whole core is then timed on noise and on silence with the same settings and the
 * same length, so the ratios show what the core adds around the filters and whether silence costs
 * more. Building a core is timed separately. As in the other benchmark file, a constant's
 * initialiser registers everything before main.
 */
#include "bench/Bars.h"
#include "core/BandMapping.h"
#include "core/Plug.h"
#include "dsp/FFTEQBank.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>

namespace tonalith::bench {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kBlockFrames = 64;
// 48000 / 64 is exactly 750, so no part of a second is lost to rounding.
constexpr int kBlocksPerSecond = kSampleRate / kBlockFrames;
constexpr int kRepetitions = 9;
constexpr double kSecondsPerRepetition = 0.05;

/// Long enough for the meters and the filters' tails to die away completely.
constexpr int kPassageSeconds = 10;

template <typename Sample>
using Block = std::array<std::array<Sample, kBlockFrames>, 2>;

/// Below the clip threshold, since the search for clipping stops once it has found some.
template <typename Sample>
Block<Sample> noiseBlock()
{
    // The square makes the phase step grow with n, which gives a noise-like signal that is the
    // same in every run. No sample exceeds 0.25.
    Block<Sample> block{};
    for (int n = 0; n < kBlockFrames; ++n) {
        block[0][n] = static_cast<Sample>(std::sin(n * n) / 4);
        block[1][n] = static_cast<Sample>(std::cos(n * n) / 4);
    }
    return block;
}

/// Six bands of one section and three pass filters of two.
struct TwelveSections : LiveParameters {
    // Parameters are kept in normalised form, so the order of 24 has to be converted, while the
    // other values are given normalised already.
    TwelveSections()
    {
        for (const int gain : kBandGainParams)
            set(gain, 0.55f);
        for (const int bypass : {kHPFBypass, kHPF2Bypass, kLPFBypass})
            set(bypass, 0);
        for (const int order : {kHPFOrder, kHPF2Order, kLPFOrder})
            set(order, kParameterDefinitions[order].toNormalised(24));
        set(kHPFFrequency, 0.2f);
        set(kLPFFrequency, 0.95f);
        set(kGain, 0.45f);
    }
};

void render(Plug& core, const Block<float>& input, int seconds)
{
    Block<float> output;
    const std::array inputs{input[0].data(), input[1].data()};
    const std::array outputs{output[0].data(), output[1].data()};
    // Ten seconds make 7500 calls. Each reads the same input block and overwrites the same output.
    for (int block = 0; block < seconds * kBlocksPerSecond; ++block)
        core.processReplacing(inputs.data(), outputs.data(), kBlockFrames);
}

void bankAlone(benchmark::State& state)
{
    FFTEQBank bank;
    bank.setSampleRate(kSampleRate);
    mapParametersToBands(TwelveSections(), std::nullopt, {}, bank);
    // Done after the bands are mapped and before the loop, so the time covers processing alone.
    bank.rebuild();

    const Block<double> input = noiseBlock<double>();
    for ([[maybe_unused]] auto iteration : state) {
        for (int count = 0; count < kPassageSeconds * kBlocksPerSecond; ++count) {
            // The bank works in place. Without a fresh copy it would filter its own output again
            // and again, and the level would drift away from that of the input.
            Block<double> block = input;
            const std::array buffers{block[0].data(), block[1].data()};
            bank.processDouble(buffers.data(), kBlockFrames, 2);
        }
    }
}

/// A passage of `input` that follows a second of noise.
void blockLoop(benchmark::State& state, ProcessMode mode, const Block<float>& input)
{
    Plug core;
    const TwelveSections parameters;
    for (int index = 0; index < kNumParams; ++index)
        core.setParameter(index, parameters.normalised(index));
    // Comes after the loop, which sets every parameter and would otherwise replace the mode.
    core.setParameter(kMode, core.toNormalised(kMode, mode));
    core.setSampleRate(kSampleRate);
    core.resume();

    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // Puts the core in the same state before every passage, with meters and filter tails still
        // active when silence begins. This second is not timed.
        render(core, noiseBlock<float>(), 1);
        // A clip flag left set would end the search for clipping early and make the timed passage
        // cheaper.
        core.setClipped(false);
        state.ResumeTiming();
        render(core, input, kPassageSeconds);
    }
}

void newCore(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        Plug core;
        // Keeps the compiler from dropping a core that nothing uses. The time includes its
        // destruction, which ends each iteration.
        benchmark::DoNotOptimize(core);
    }
}

template <typename... Arguments>
void add(const std::string& name, Arguments... arguments)
{
    // The arguments are copied into the registered benchmark, so a temporary block may be passed.
    benchmark::RegisterBenchmark(name.c_str(), arguments...)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(kRepetitions);
}

bool registerBenchmarks()
{
    add("CoreBankAlone", bankAlone);
    // The bar may name a benchmark that is registered only further down, since names are looked up
    // after all runs. The limit of 2 lets the whole core take twice as long as its filters.
    addBar({"Block loop with 12 sections, against the bank alone", "CoreNoise/Digital", "CoreBankAlone", 2});

    for (const auto& [mode, name] : {std::pair<ProcessMode, std::string>{kProcessDigital, "Digital"},
                                     {kProcessLinearPhase, "LinearPhase"}}) {
        add("CoreNoise/" + name, blockLoop, mode, noiseBlock<float>());
        // The empty braces set every sample to zero.
        add("CoreSilence/" + name, blockLoop, mode, Block<float>{});
        addBar({"Silence after a loud passage, against noise, " + name, "CoreSilence/" + name,
                "CoreNoise/" + name, 1.2});
    }

    add("CoreConstruction", newCore);
    // The limit is 1 because the budget itself is the bound: 15 ms gives a ratio of 0.75 and is
    // met.
    addBar({"A new core, against 20 ms", "CoreConstruction", Budget{0.02}, 1});
    return true;
}

const bool kRegistered = registerBenchmarks();

} // namespace
} // namespace tonalith::bench
