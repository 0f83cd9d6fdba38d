/*
 * Carries a block through the cascades in short runs: each run is interleaved into stereo frames,
 * filtered in place and written back to the caller's buffers. Both sample types share
 * processBlock() and differ only in how samples are read and written. runRemaining_ is the one
 * piece of state kept here between calls, and it counts the frames left until the filters' faint
 * state is cleared.
 */
#include "dsp/CascadeChain.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tonalith {
namespace {

void write(double sample, double& out)
{
    out = sample;
}

void write(double sample, float& out)
{
    // The smallest normal float is the limit, so anything that would become subnormal turns into
    // zero. A NaN fails the comparison and passes through.
    out = std::abs(sample) < std::numeric_limits<float>::min() ? 0.0f : static_cast<float>(sample);
}

template <typename Sample>
void interleave(std::array<Sample*, 2> buffers, int start, std::span<StereoFrame> frames)
{
    // One run long and read from its beginning, so start is added only to real buffers.
    static constexpr std::array<Sample, DF1Cascade::kMaxRun> kSilence{};
    const Sample* left = buffers[0] != nullptr ? buffers[0] + start : kSilence.data();
    const Sample* right = buffers[1] != nullptr ? buffers[1] + start : kSilence.data();
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = {left[i], right[i]};
}

template <typename Sample>
void deinterleave(std::span<const StereoFrame> frames, std::array<Sample*, 2> buffers, int start)
{
    // Takes the output of a channel without a buffer, since both channels are filtered regardless.
    std::array<Sample, DF1Cascade::kMaxRun> unheard;
    Sample* left = buffers[0] != nullptr ? buffers[0] + start : unheard.data();
    Sample* right = buffers[1] != nullptr ? buffers[1] + start : unheard.data();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        write(frames[i][0], left[i]);
        write(frames[i][1], right[i]);
    }
}

/// The stages of settled neighbours are gathered and run together, which is faster.
void runCascades(std::span<DF1Cascade* const> cascades, std::span<StereoFrame> frames)
{
    // Holds 9 * 4 = 36 stages, so callers must keep to kMaxCascades.
    std::array<BiquadStage*, CascadeChain::kMaxCascades * kMaxSections> gathered;
    std::size_t count = 0;
    for (DF1Cascade* cascade : cascades) {
        if (cascade->isSettled()) {
            for (BiquadStage& stage : cascade->stages())
                gathered[count++] = &stage;
        } else {
            // The gathered stages come earlier in the series, so they must filter the frames
            // before this cascade does.
            runStages(std::span(gathered).first(count), frames);
            count = 0;
            cascade->process(frames);
        }
    }
    runStages(std::span(gathered).first(count), frames);
}

} // namespace

void CascadeChain::process(std::span<DF1Cascade* const> cascades, double* left, double* right,
                           int frames) noexcept
{
    processBlock<double>(cascades, {left, right}, frames);
}

void CascadeChain::process(std::span<DF1Cascade* const> cascades, float* left, float* right,
                           int frames) noexcept
{
    processBlock<float>(cascades, {left, right}, frames);
}

template <typename Sample>
void CascadeChain::processBlock(std::span<DF1Cascade* const> cascades, std::array<Sample*, 2> buffers,
                                int frames) noexcept
{
    std::array<StereoFrame, DF1Cascade::kMaxRun> storage;
    for (int start = 0; start < frames;) {
        // A run may end with the block before it is complete. Starting fresh, a block of kMaxRun +
        // 10 frames makes a full run, a clearing and a run of 10, and leaves kMaxRun - 10 for the
        // next call.
        const int count = std::min(frames - start, runRemaining_);
        const auto run = std::span(storage).first(count);
        interleave(buffers, start, run);
        runCascades(cascades, run);
        deinterleave<Sample>(run, buffers, start);

        start += count;
        runRemaining_ -= count;
        if (runRemaining_ == 0) {
            runRemaining_ = DF1Cascade::kMaxRun;
            for (DF1Cascade* cascade : cascades)
                cascade->clearFaintState();
        }
    }
}

} // namespace tonalith
