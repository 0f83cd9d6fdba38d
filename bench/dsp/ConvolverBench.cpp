/*
 * Times a partitioned stereo convolver at four kernel lengths, both against zita-convolver and
 * against the time that one block lasts. RunningConvolver fills its history while it is
 * constructed, so the timed loops see only the steady state. The throughput benchmarks run the
 * same 256 blocks per iteration on both sides, with one response for both channels. worstBlock
 * instead times single blocks and reports the slowest place in the cycle, because a partitioned
 * convolver does not spread its work evenly.
 */
#include "bench/Bars.h"
#include "dsp/PartitionedConvolver.h"

#include <benchmark/benchmark.h>
#include <zita-convolver.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace tonalith::bench {
namespace {

constexpr int kBlockFrames = 64;
// 64 / 48000 is about 1.33 ms.
constexpr double kBlockSeconds = kBlockFrames / 48000.0;

/// One iteration: long enough for either convolver to have done all its kinds of work equally often.
constexpr int kCycleBlocks = 16384 / kBlockFrames;

// The generator starts from its default seed in each call, so repeated calls and runs get the same
// signal.
template <typename Sample>
std::vector<Sample> noise(int frames)
{
    std::minstd_rand generator;
    std::uniform_real_distribution<Sample> sample(-1, 1);
    std::vector<Sample> signal(frames);
    std::generate(signal.begin(), signal.end(), [&] { return sample(generator); });
    return signal;
}

/// A stereo convolver whose history is already full.
class RunningConvolver {
public:
    RunningConvolver(int taps, InstructionSet instructions) : convolver_(taps, instructions)
    {
        // The tables die with the constructor, so the convolver has to run without them from then
        // on.
        FftTables tables;
        convolver_.setKernel(noise<double>(taps), tables);
        // A kernel of 2048 taps takes 32 blocks to fill the history.
        for (int frame = 0; frame < taps; frame += kBlockFrames)
            processBlock();
    }

    void processBlock()
    {
        // Restores the input that the last block overwrote. The vectors already have their size
        // after the first block, which the constructor runs, so timed blocks do not allocate here.
        left_ = input_;
        right_ = input_;
        convolver_.process(left_, right_);
    }

private:
    PartitionedConvolver convolver_;
    std::vector<double> input_ = noise<double>(kBlockFrames);
    std::vector<double> left_;
    std::vector<double> right_;
};

void convolve(benchmark::State& state, InstructionSet instructions)
{
    RunningConvolver convolver(static_cast<int>(state.range()), instructions);
    for ([[maybe_unused]] auto iteration : state) {
        for (int block = 0; block < kCycleBlocks; ++block)
            convolver.processBlock();
    }
}

/// Each block of the cycle counts with its best time, since other work on the machine only ever adds.
void worstBlock(benchmark::State& state, InstructionSet instructions)
{
    constexpr int kCycles = 16;
    using Clock = std::chrono::steady_clock;
    RunningConvolver convolver(static_cast<int>(state.range()), instructions);
    for ([[maybe_unused]] auto iteration : state) {
        // An index is a place in the cycle, counted from wherever the warm-up ended. That offset
        // does no harm, since the result is the maximum over all places. Starting from the largest
        // duration lets the first reading replace it.
        std::vector<Clock::duration> best(kCycleBlocks, Clock::duration::max());
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            for (Clock::duration& time : best) {
                const auto start = Clock::now();
                convolver.processBlock();
                time = std::min(time, Clock::now() - start);
            }
        }
        // The maximum over places of the minimum over sixteen cycles: a spike that hits a block
        // once drops out, while a block that is slow in every cycle remains. The time counts only
        // because the registration asks for manual time.
        state.SetIterationTime(
            std::chrono::duration<double>(*std::max_element(best.begin(), best.end())).count());
    }
}

void convolveWithZita(benchmark::State& state)
{
    const int taps = static_cast<int>(state.range());
    auto response = noise<float>(taps);
    const auto input = noise<float>(kBlockFrames);

    Convproc peer;
    peer.set_options(Convproc::OPT_FFTW_MEASURE | Convproc::OPT_VECTOR_MODE);
    // The calls run in order and the chain stops at the first failure. The link lets the second
    // channel use the first one's response, so it is stored only once.
    if (peer.configure(2, 2, taps, kBlockFrames, kBlockFrames, Convproc::MAXPART, 0) != 0 ||
        peer.impdata_create(0, 0, 1, response.data(), 0, taps) != 0 || peer.impdata_link(0, 0, 1, 1) != 0 ||
        peer.start_process(0, SCHED_OTHER) != 0) {
        state.SkipWithError("the peer did not start");
        return;
    }
    // Its threads must be up before the first block.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    for ([[maybe_unused]] auto iteration : state) {
        for (int block = 0; block < kCycleBlocks; ++block) {
            // The pointer is asked for anew for each block, since it moves on through the peer's
            // input buffer.
            std::copy(input.begin(), input.end(), peer.inpdata(0));
            std::copy(input.begin(), input.end(), peer.inpdata(1));
            // With `true` the call waits for the peer's worker threads, so no late partition is
            // left out.
            peer.process(true);
        }
    }
    peer.stop_process();
    peer.cleanup();
}

bool registerBenchmarks()
{
    for (int taps : {2048, 8192, 32768, 131072}) {
        // CPU time is measured over the whole process, so that what zita-convolver computes in its
        // own threads is counted too.
        for (auto* added : {benchmark::RegisterBenchmark("Convolver", convolve, bestInstructionSet()),
                            benchmark::RegisterBenchmark("ConvolverSse2", convolve, InstructionSet::sse2),
                            benchmark::RegisterBenchmark("ConvolverZita", convolveWithZita)})
            added->Arg(taps)->MeasureProcessCPUTime()->Iterations(32)->Repetitions(5);
        for (auto* added :
             {benchmark::RegisterBenchmark("ConvolverWorstBlock", worstBlock, bestInstructionSet()),
              benchmark::RegisterBenchmark("ConvolverWorstBlockSse2", worstBlock, InstructionSet::sse2)})
            added->Arg(taps)->UseManualTime()->Iterations(3);

        // Google Benchmark puts the argument behind the name, as in Convolver/2048, and the bars
        // look for that form.
        const std::string size = std::to_string(taps);
        addBar({"convolver of " + size + " taps, against zita-convolver", "Convolver/" + size,
                "ConvolverZita/" + size, 1.0});
        // A quarter of a block's 1.33 ms is about 0.33 ms.
        addBar({"worst block at " + size + " taps, against its duration", "ConvolverWorstBlock/" + size,
                Budget{kBlockSeconds}, 0.25});
    }
    return true;
}

const bool kRegistered = registerBenchmarks();

} // namespace
} // namespace tonalith::bench
