#pragma once

#include "dsp/Fft.h"
#include "dsp/SpectralKernels.h"

#include <span>

namespace tonalith {

/// One stretch of a long response, cut into equal partitions and convolved by FFT with overlap-add.
///
/// A frame is one complex point, left in the real part and right in the imaginary part. The response is
/// real, so the two never mix and one transform serves both.
///
/// The input arrives in ticks. A stretch that starts one block into the response is needed as soon as a
/// block is complete; one that starts two blocks in has a block's time, and its work is spread over that.
class ConvolverLevel {
public:
    static constexpr int kTickFrames = 64;

    struct Layout {
        int blockFrames; ///< A whole number of ticks, and the taps of one partition.
        int firstTap;    ///< Two blocks, or one when a block is a single tick.
        int partitions;
    };

    ConvolverLevel(Layout layout, const SpectralKernels& kernels);

    /// [designing thread] Turns this level's stretch of a whole response into spectra.
    void transformResponse(std::span<const double> taps, ComplexBuffer& spectra, FftTables& tables) const;

    /// [audio thread] Takes the tick that just ended, and adds this level's share of the next to `output`.
    /// The response may change between any two calls, and an empty one is silent. `tables` must be large
    /// enough for two blocks.
    void tick(std::span<const Complex, kTickFrames> input, std::span<Complex, kTickFrames> output,
              std::span<const Complex> response, FftTables& tables) noexcept;

    /// [audio thread] Forgets all input, at no cost: what is stale is left in place and never read.
    void reset() noexcept;

private:
    std::span<Complex> slot(int blocksAgo) noexcept;
    int usableBlocks() const noexcept;
    void store(std::span<const Complex, kTickFrames> input) noexcept;
    void runDueSteps(std::span<const Complex> response, FftTables& tables) noexcept;
    void addPartitions(int first, std::span<const Complex> response) noexcept;
    void finishBlock() noexcept;

    const Layout layout_;
    const SpectralKernels& kernels_;
    const int points_;      ///< Of one transform: a block and its padding.
    const int spareBlocks_; ///< How long the work on a complete block may take: 0 or 1.

    ComplexBuffer slots_;  ///< A ring: the block being filled, and the spectra of those before it.
    ComplexBuffer sum_;    ///< The next result, first as a spectrum and then as frames.
    ComplexBuffer result_; ///< The block being played, then the tail that overlaps the next one.
    int fillingSlot_ = 0;
    int filledFrames_ = 0;
    int completeBlocks_ = 0; ///< Since the last reset; it stops counting when the ring is full.
    int nextStep_ = 0;
    bool hasResult_ = false;
};

} // namespace tonalith
