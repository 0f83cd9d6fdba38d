#pragma once

#include "dsp/DF1Cascade.h"

#include <span>

namespace tonalith {

/// Takes blocks of samples through cascades in series. For the audio thread.
///
/// It cuts the signal into runs at fixed places in the stream and clears faint filter state between
/// them, so the output is the same, bit for bit, however the signal is divided into blocks.
class CascadeChain {
public:
    static constexpr int kMaxCascades = 9;

    /// Filters in place. A channel without a buffer is fed silence.
    void process(std::span<DF1Cascade* const> cascades, double* left, double* right, int frames) noexcept;

    /// The same, in double precision inside. It writes no subnormal samples.
    void process(std::span<DF1Cascade* const> cascades, float* left, float* right, int frames) noexcept;

private:
    template <typename Sample>
    void processBlock(std::span<DF1Cascade* const> cascades, std::array<Sample*, 2> buffers,
                      int frames) noexcept;

    int runRemaining_ = DF1Cascade::kMaxRun;
};

} // namespace tonalith
