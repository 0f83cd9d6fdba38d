/*
 * Each tick stores input in a ring slot, runs the FFT work that has come due, and adds frames of a
 * finished result to the output. A slot holds plain frames while it fills and is later transformed
 * in place. Products gather in one buffer, which a swap at the end of the block turns into the
 * playing result. The counters alone decide what is valid, so a reset clears no buffer.
 */
#include "dsp/ConvolverLevel.h"

#include <algorithm>
#include <array>

namespace tonalith {
namespace {

/// The products are sliced by partition and never by frequency, so that a response which arrives between
/// two steps is not spliced into the middle of a spectrum.
constexpr int kPartitionsPerStep = 7;

} // namespace

ConvolverLevel::ConvolverLevel(Layout layout, const SpectralKernels& kernels)
    : layout_(layout),
      kernels_(kernels),
      points_(2 * layout.blockFrames),
      spareBlocks_(layout.firstTap / layout.blockFrames - 1),
      slots_((layout.partitions + spareBlocks_) * points_),
      sum_(points_),
      result_(points_)
{
}

void ConvolverLevel::transformResponse(std::span<const double> taps, ComplexBuffer& spectra,
                                       FftTables& tables) const
{
    spectra.resize(layout_.partitions * points_);
    // The 1/points factor of a transform round trip goes into the taps, so that tick() has no
    // scaling to do.
    const double scale = 1.0 / points_;
    for (int partition = 0; partition < layout_.partitions; ++partition) {
        const auto from =
            taps.subspan(layout_.firstTap + partition * layout_.blockFrames, layout_.blockFrames);
        const auto spectrum = std::span(spectra).subspan(partition * points_, points_);
        const auto padding = std::transform(from.begin(), from.end(), spectrum.begin(),
                                            [=](double tap) { return tap * scale; });
        std::fill(padding, spectrum.end(), Complex{});
        complexFftForward(spectrum, tables);
    }
}

void ConvolverLevel::tick(std::span<const Complex, kTickFrames> input, std::span<Complex, kTickFrames> output,
                          std::span<const Complex> response, FftTables& tables) noexcept
{
    store(input);
    if (usableBlocks() > 0)
        runDueSteps(response, tables);
    if (filledFrames_ == layout_.blockFrames)
        finishBlock();
    if (hasResult_) {
        // filledFrames_ has already moved past this tick, so it points at the next one. After
        // finishBlock() it is 0, the start of the new result.
        const Complex* due = &result_[filledFrames_];
        for (int i = 0; i < kTickFrames; ++i)
            output[i] += due[i];
    }
}

void ConvolverLevel::reset() noexcept
{
    filledFrames_ = 0;
    completeBlocks_ = 0;
    nextStep_ = 0;
    hasResult_ = false;
}

std::span<Complex> ConvolverLevel::slot(int blocksAgo) noexcept
{
    const int slotCount = layout_.partitions + spareBlocks_;
    // One wrap is enough, as blocksAgo stays below the slot count: with 9 slots, slot 2 filling
    // and 5 blocks ago, -3 becomes 6.
    const int index = fillingSlot_ - blocksAgo;
    return std::span(slots_).subspan((index < 0 ? index + slotCount : index) * points_, points_);
}

/// How many blocks of input go into the next result.
int ConvolverLevel::usableBlocks() const noexcept
{
    // Without a spare block the slot being filled counts too, because a single tick completes it.
    // With one, nothing is usable until a block has completed.
    return std::min(completeBlocks_ + 1 - spareBlocks_, layout_.partitions);
}

void ConvolverLevel::store(std::span<const Complex, kTickFrames> input) noexcept
{
    Complex* frames = &slot(0)[filledFrames_];
    std::copy(input.begin(), input.end(), frames);
    // The slot may still hold an old spectrum, so each tick also zeroes its share of the padding.
    std::fill_n(frames + layout_.blockFrames, kTickFrames, Complex{});
    filledFrames_ += kTickFrames;
}

/// The steps are the forward transform, the products and the inverse transform. Each runs in the middle of
/// an equal share of the block.
void ConvolverLevel::runDueSteps(std::span<const Complex> response, FftTables& tables) noexcept
{
    const int steps = 2 + (layout_.partitions + kPartitionsPerStep - 1) / kPartitionsPerStep;
    // Step k falls due at (2k + 1) / (2 * steps) of a block. With 8 partitions and 512 frames
    // there are 4 steps, due at 64, 192, 320 and 448 frames.
    for (; (2 * nextStep_ + 1) * layout_.blockFrames <= 2 * steps * filledFrames_; ++nextStep_) {
        if (nextStep_ == 0) {
            complexFftForward(slot(spareBlocks_), tables);
            std::fill(sum_.begin(), sum_.end(), Complex{});
        } else if (nextStep_ < steps - 1) {
            addPartitions((nextStep_ - 1) * kPartitionsPerStep, response);
        } else {
            complexFftInverse(sum_, tables);
        }
    }
}

void ConvolverLevel::addPartitions(int first, std::span<const Complex> response) noexcept
{
    std::array<SpectrumPair, kPartitionsPerStep> pairs{};
    // Soon after a reset the ring is partly stale: with 3 usable blocks the first group takes 3
    // partitions, and the group from 7 clamps to none.
    const int count = response.empty() ? 0 : std::clamp(usableBlocks() - first, 0, kPartitionsPerStep);
    for (int i = 0; i < count; ++i)
        pairs[i] = {slot(spareBlocks_ + first + i).data(), &response[(first + i) * points_]};
    kernels_.addProducts(sum_.data(), pairs.data(), count, points_);
}

void ConvolverLevel::finishBlock() noexcept
{
    if (hasResult_) {
        const Complex* tail = &result_[layout_.blockFrames];
        for (int i = 0; i < layout_.blockFrames; ++i)
            sum_[i] += tail[i];
    }
    sum_.swap(result_);
    // This must come before completeBlocks_ rises, to tell whether the steps ran during the block
    // that just ended.
    hasResult_ = usableBlocks() > 0;

    fillingSlot_ = (fillingSlot_ + 1) % (layout_.partitions + spareBlocks_);
    completeBlocks_ = std::min(completeBlocks_ + 1, layout_.partitions);
    filledFrames_ = 0;
    nextStep_ = 0;
}

} // namespace tonalith
