#pragma once

#include "dsp/ConvolverLevel.h"
#include "dsp/LatestValue.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace tonalith {

/// Runs a mono signal or a stereo pair through a long impulse response, with no latency and an even load.
///
/// The first taps are applied directly, and the rest by levels of ever longer FFT blocks. The output does
/// not depend on how the signal is cut into calls. A mono call feeds silence to the right channel.
class PartitionedConvolver {
public:
    /// `length` taps, a power of two. The response is all zero until the first setKernel().
    explicit PartitionedConvolver(int length, InstructionSet instructions = bestInstructionSet());

    int length() const noexcept { return length_; }

    /// For how many frames, at most, what was computed with a response plays on after its replacement.
    int settlingFrames() const noexcept;

    /// [designing thread] Hands over length() taps, to be used from the next processing call. What was
    /// computed with the previous response still plays out. `tables` are the calling thread's, and
    /// `delay` is the tap that stands for time 0.
    void setKernel(std::span<const double> taps, FftTables& tables, int delay = 0);

    /// [audio thread] Fixes the response that the next processing call will use, and answers its delay.
    int prepareBlock() noexcept;

    /// [audio thread] Filters in place. `right` is as long as `left`, or empty for mono.
    void process(std::span<double> left, std::span<double> right) noexcept;
    void process(std::span<float> left, std::span<float> right) noexcept;

    /// [audio thread] A block of one frame.
    double processMono(double sample) noexcept;
    std::pair<double, double> processStereo(double left, double right) noexcept;

    /// [audio thread] Forgets all input and keeps the response. It takes next to no time.
    void reset() noexcept;

private:
    static constexpr int kTickFrames = ConvolverLevel::kTickFrames;

    struct Kernel {
        std::array<double, kTickFrames> head{};
        std::vector<ComplexBuffer> spectra; ///< One entry for each level, empty until the first response.
        int delay = 0;
    };

    template <typename Sample>
    void processBlock(std::span<Sample> left, std::span<Sample> right) noexcept;
    template <typename Sample>
    void processWithinTick(Sample* left, Sample* right, int frames) noexcept;
    void finishTick() noexcept;

    const int length_;
    const SpectralKernels& kernels_;
    std::vector<ConvolverLevel> levels_;
    LatestValue<Kernel> kernel_;
    bool kernelPrepared_ = false;

    FftTables tables_;
    ComplexBuffer input_;      ///< The previous tick and the present one.
    ComplexBuffer fromHead_;   ///< The first taps' share of the frames in hand.
    ComplexBuffer fromLevels_; ///< The levels' share of the present tick.
    int position_ = 0;         ///< Within the present tick.
};

} // namespace tonalith
