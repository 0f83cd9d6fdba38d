#pragma once

#include "dsp/Biquad.h"

#include <array>
#include <span>

namespace tonalith {

/// One sample of each channel. The two go through the filters side by side in one vector register, so
/// stereo costs what mono costs.
using StereoFrame = std::array<double, 2>;

/// A second-order section at work in direct form I: its coefficients, and its memory of both channels.
struct BiquadStage {
    BiquadCoefficients coefficients;
    StereoFrame x1{}, x2{}, y1{}, y2{};

    void clear() noexcept { x1 = x2 = y1 = y2 = {}; }

    /// Ends a tail that is far below hearing, before it decays into slow subnormal numbers.
    void clearFaintState() noexcept;

    /// Filters `frames` while the coefficients travel in a straight line: the first frame uses
    /// target - stepsLeft * step, and each further frame is one step closer.
    void glide(std::span<StereoFrame> frames, const BiquadCoefficients& target,
               const BiquadCoefficients& step, int stepsLeft) noexcept;
};

/// Filters `frames` through `stages` in series. How the stages are grouped into calls never changes a
/// bit of the result, but more at once is faster.
void runStages(std::span<BiquadStage* const> stages, std::span<StereoFrame> frames) noexcept;

} // namespace tonalith
