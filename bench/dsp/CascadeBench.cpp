/*
 * Times the filter bank's cascade of twelve second-order sections against a plain loop over the
 * same coefficients. Both sides first run a bank until it has settled, and the plain side then
 * copies the coefficients out of it, so the two compute one and the same design. An iteration
 * filters one fresh copy of a 64-frame stereo block, while the filters' state carries on from
 * block to block. The benchmarks and their bars are registered while the program's constants are
 * initialised, and the bars refer to the benchmarks by name.
 */
#include "bench/Bars.h"
#include "dsp/EQBank.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tonalith::bench {
namespace {

constexpr int kBlockFrames = 64;
constexpr int kRepetitions = 9;
constexpr double kSecondsPerRepetition = 0.05;

using Block = std::array<std::array<double, kBlockFrames>, EQBank::kChannels>;

Block loudBlock()
{
    Block block{};
    for (int n = 0; n < kBlockFrames; ++n) {
        // The phase advances by 2n + 1 radians from one sample to the next, so the block spreads
        // over many frequencies instead of holding one steady tone.
        block[0][n] = std::sin(n * n);
        block[1][n] = std::cos(n * n);
    }
    return block;
}

// Takes the block by value because the bank filters in place: the caller's input stays the same
// for the next iteration.
void process(EQBank& bank, Block block)
{
    const std::array buffers{block[0].data(), block[1].data()};
    bank.processDouble(buffers.data(), kBlockFrames, EQBank::kChannels);
    benchmark::DoNotOptimize(block);
}

/// Six bands of one section and three pass filters of two, with every fade over.
void settleTwelveSections(EQBank& bank)
{
    bank.setSampleRate(48000);
    for (int row = 0; row < EQBank::kRows; ++row) {
        bank.setBypass(false, row);
        bank.setType(kFilterBell, row);
        bank.setGain(3, row);
        // The remainder binds before the shift: row 3 gets 100 << 3 = 800 Hz, and kRowHPF2 wraps
        // round to 100 Hz.
        bank.setFrequency(static_cast<float>(100 << row % kRowHPF2), row);
    }
    for (int row : {kRowHPF, kRowLPF, kRowHPF2}) {
        bank.setType(row == kRowLPF ? kFilterLowPass : kFilterHighPass, row);
        bank.setOrder(4, row);
    }
    bank.rebuild();
    // Steps by whole blocks, so at least kRampFrames frames go through, rounded up to a multiple
    // of 64.
    for (int frame = 0; frame < DF1Cascade::kRampFrames; frame += kBlockFrames)
        process(bank, loudBlock());
}

/// The peer: the textbook loop over one section of one channel.
struct PlainSection {
    BiquadCoefficients coefficients;
    // The last two inputs and then the last two outputs, the newer of each pair first.
    std::array<double, 4> state{};

    void process(std::span<double> samples)
    {
        const auto [b0, b1, b2, a1, a2] = coefficients;
        // The state is worked on in locals and stored once at the end, since a write through
        // `samples` might otherwise alias the members and force reloads.
        auto [x1, x2, y1, y2] = state;
        for (double& sample : samples) {
            const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            // The order matters: x2 takes the old x1, and x1 the input, before `sample` is
            // overwritten with the output.
            x2 = x1;
            x1 = sample;
            y2 = y1;
            y1 = sample = y;
        }
        state = {x1, x2, y1, y2};
    }
};

void plainCascade(benchmark::State& state)
{
    EQBank bank;
    settleTwelveSections(bank);
    std::array<std::vector<PlainSection>, EQBank::kChannels> sections;
    for (int row = 0; row < EQBank::kRows; ++row) {
        const CascadeDesign design = bank.section(row, 0)->getCoefficients();
        for (const BiquadCoefficients& coefficients : design.used())
            sections[0].push_back({coefficients});
    }
    // A copy, so that each channel has state of its own.
    sections[1] = sections[0];

    const Block input = loudBlock();
    for ([[maybe_unused]] auto iteration : state) {
        // The sections filter in place, so this side pays for a copy per iteration just as
        // process() does.
        Block block = input;
        for (int channel = 0; channel < EQBank::kChannels; ++channel) {
            for (PlainSection& section : sections[channel])
                section.process(block[channel]);
        }
        benchmark::DoNotOptimize(block);
    }
}

/// Settling is loud, so a silent `input` measures what is left of the filters' tails.
void cascade(benchmark::State& state, const Block& input)
{
    EQBank bank;
    settleTwelveSections(bank);
    for ([[maybe_unused]] auto iteration : state)
        process(bank, input);
}

bool registerBenchmarks()
{
    for (auto* entry : {benchmark::RegisterBenchmark("PlainCascade", plainCascade),
                        benchmark::RegisterBenchmark("Cascade", cascade, loudBlock()),
                        benchmark::RegisterBenchmark("CascadeInSilence", cascade, Block{})})
        entry->MinTime(kSecondsPerRepetition)->Repetitions(kRepetitions);
    addBar({"12 sections, settled, against a plain loop", "Cascade", "PlainCascade", 0.4});
    addBar({"12 sections in the silence after a loud passage, against a plain loop", "CascadeInSilence",
            "PlainCascade", 0.4});
    return true;
}

const bool kRegistered = registerBenchmarks();

} // namespace
} // namespace tonalith::bench
