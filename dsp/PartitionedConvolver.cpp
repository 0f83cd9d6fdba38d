/*
 * Splits a convolution between a direct filter over the first kTickFrames taps and FFT levels for
 * the rest, so that output never waits for a block to fill. Each call is cut into runs that end at
 * tick boundaries. A run is filtered as it arrives, and the levels' share, worked out when the
 * previous tick ended, is added to it. input_, fromLevels_ and position_ carry this over from call
 * to call. A response reaches the processing calls through kernel_, which they take from after
 * setKernel() publishes to it.
 */
#include "dsp/PartitionedConvolver.h"

#include <algorithm>
#include <cmath>

namespace tonalith {
namespace {

/// Each level reaches as far as the next one can start. Longer blocks would save little, and the longest
/// transform sets the load of the worst tick.
constexpr std::array kBlockFrames{ConvolverLevel::kTickFrames, 256, 1024, 4096};

/// Far below hearing, yet so far above the subnormal numbers that no product reaches them.
constexpr double kSilence = 1e-100;

// From the second level on, a level starts at twice its block. A length of 16384 gives blocks of
// 256 from tap 512, of 1024 from 2048 and of 4096 from 8192, the last with (16384 - 8192) / 4096 =
// 2 partitions.
std::vector<ConvolverLevel> makeLevels(int length, const SpectralKernels& kernels)
{
    std::vector<ConvolverLevel> levels;
    for (int firstTap = ConvolverLevel::kTickFrames; firstTap < length;) {
        const std::size_t index = levels.size();
        const int end =
            index + 1 < kBlockFrames.size() ? std::min(2 * kBlockFrames[index + 1], length) : length;
        const int block = kBlockFrames[index];
        levels.emplace_back(ConvolverLevel::Layout{block, firstTap, (end - firstTap) / block}, kernels);
        firstTap = end;
    }
    return levels;
}

double flushed(double sample)
{
    return std::abs(sample) < kSilence ? 0.0 : sample;
}

} // namespace

// input_ has a group to spare because the filter rounds its frames up to whole groups, so a run
// that starts within a tick can read up to seven points past the tick's end.
PartitionedConvolver::PartitionedConvolver(int length, InstructionSet instructions)
    : length_(length),
      kernels_(spectralKernels(instructions)),
      levels_(makeLevels(length, kernels_)),
      kernel_({.spectra = std::vector<ComplexBuffer>(levels_.size())}),
      tables_(instructions),
      input_(2 * kTickFrames + SpectralKernels::kGroup),
      fromHead_(kTickFrames),
      fromLevels_(kTickFrames)
{
    // A length of kTickFrames or less has no levels, and size() - 1 would wrap around.
    if (!levels_.empty())
        tables_.reserve(2 * kBlockFrames[levels_.size() - 1]);
}

int PartitionedConvolver::settlingFrames() const noexcept
{
    // A level works on a result for one block, and plays it over the next two.
    return levels_.empty() ? 0 : 3 * kBlockFrames[levels_.size() - 1];
}

void PartitionedConvolver::setKernel(std::span<const double> taps, FftTables& tables, int delay)
{
    Kernel& draft = kernel_.draft();
    std::copy_n(taps.begin(), std::min(length_, kTickFrames), draft.head.begin());
    for (std::size_t i = 0; i < levels_.size(); ++i)
        levels_[i].transformResponse(taps, draft.spectra[i], tables);
    draft.delay = delay;
    kernel_.publish();
}

// The flag keeps the next process() from taking a newer response, whose delay might differ from
// the one returned here.
int PartitionedConvolver::prepareBlock() noexcept
{
    kernel_.take();
    kernelPrepared_ = true;
    return kernel_.current().delay;
}

void PartitionedConvolver::process(std::span<double> left, std::span<double> right) noexcept
{
    processBlock(left, right);
}

void PartitionedConvolver::process(std::span<float> left, std::span<float> right) noexcept
{
    processBlock(left, right);
}

double PartitionedConvolver::processMono(double sample) noexcept
{
    process(std::span(&sample, 1), {});
    return sample;
}

std::pair<double, double> PartitionedConvolver::processStereo(double left, double right) noexcept
{
    process(std::span(&left, 1), std::span(&right, 1));
    return {left, right};
}

// fromHead_ needs no clearing, since each run writes it before reading it.
void PartitionedConvolver::reset() noexcept
{
    for (ConvolverLevel& level : levels_)
        level.reset();
    std::fill(input_.begin(), input_.end(), Complex{});
    std::fill(fromLevels_.begin(), fromLevels_.end(), Complex{});
    position_ = 0;
}

template <typename Sample>
void PartitionedConvolver::processBlock(std::span<Sample> left, std::span<Sample> right) noexcept
{
    if (!std::exchange(kernelPrepared_, false))
        kernel_.take();
    const int frames = static_cast<int>(left.size());
    for (int done = 0; done < frames;) {
        const int run = std::min(frames - done, kTickFrames - position_);
        // An empty span has no element to take the address of, so mono is passed on as a null
        // pointer.
        processWithinTick(&left[done], right.empty() ? nullptr : &right[done], run);
        done += run;
        position_ += run;
        if (position_ == kTickFrames)
            finishTick();
    }
}

template <typename Sample>
void PartitionedConvolver::processWithinTick(Sample* left, Sample* right, int frames) noexcept
{
    // The present tick fills the second half of input_, so the filter can reach back up to
    // kTickFrames - 1 frames into the first.
    Complex* input = &input_[kTickFrames + position_];
    // The taps are real, so left and right stay apart as real and imaginary parts and one pass
    // filters both.
    for (int i = 0; i < frames; ++i)
        input[i] = {flushed(left[i]), right != nullptr ? flushed(right[i]) : 0.0};

    kernels_.filter(fromHead_.data(), input, frames, kernel_.current().head.data(), kTickFrames);

    for (int i = 0; i < frames; ++i) {
        // fromHead_ counts from the start of the run, fromLevels_ from the start of the tick.
        const Complex frame = fromHead_[i] + fromLevels_[position_ + i];
        left[i] = static_cast<Sample>(frame.real());
        if (right != nullptr)
            right[i] = static_cast<Sample>(frame.imag());
    }
}

void PartitionedConvolver::finishTick() noexcept
{
    const auto tick = std::span(input_).subspan<kTickFrames, kTickFrames>();
    const auto output = std::span(fromLevels_).first<kTickFrames>();
    std::fill(output.begin(), output.end(), Complex{});
    for (std::size_t i = 0; i < levels_.size(); ++i)
        levels_[i].tick(tick, output, kernel_.current().spectra[i], tables_);
    // This tick becomes the history of the next, whose frames then overwrite the second half.
    std::copy(tick.begin(), tick.end(), input_.begin());
    position_ = 0;
}

} // namespace tonalith
