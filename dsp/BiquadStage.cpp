#include "dsp/BiquadStage.h"

#include <bit>
#include <cmath>

namespace tonalith {
namespace {

constexpr double kFaint = 1e-30;

using Lanes = double __attribute__((vector_size(sizeof(StereoFrame))));

Lanes load(const StereoFrame& frame)
{
    return std::bit_cast<Lanes>(frame);
}

StereoFrame store(Lanes lanes)
{
    return std::bit_cast<StereoFrame>(lanes);
}

/// A stage's working copy, which the compiler can keep in registers.
class Recursion {
public:
    explicit Recursion(BiquadStage& stage)
        : stage_(stage), x1_(load(stage.x1)), x2_(load(stage.x2)), y1_(load(stage.y1)), y2_(load(stage.y2))
    {
    }

    ~Recursion()
    {
        stage_.x1 = store(x1_);
        stage_.x2 = store(x2_);
        stage_.y1 = store(y1_);
        stage_.y2 = store(y2_);
    }

    Lanes filter(const BiquadCoefficients& c, Lanes x)
    {
        // Grouped so that the least work has to wait for the newest output.
        const Lanes y = (c.b2 * x2_ + c.b1 * x1_) + (c.b0 * x - c.a2 * y2_) - c.a1 * y1_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    BiquadStage& stage_;
    Lanes x1_, x2_, y1_, y2_;
};

void runOne(BiquadStage& stage, std::span<StereoFrame> frames)
{
    const BiquadCoefficients coefficients = stage.coefficients;
    Recursion recursion(stage);
    for (StereoFrame& frame : frames)
        frame = store(recursion.filter(coefficients, load(frame)));
}

/// A lone recursion leaves the processor waiting for its own last result; a second fills the gaps.
void runTwo(BiquadStage& firstStage, BiquadStage& secondStage, std::span<StereoFrame> frames)
{
    const BiquadCoefficients firstCoefficients = firstStage.coefficients;
    const BiquadCoefficients secondCoefficients = secondStage.coefficients;
    Recursion first(firstStage);
    Recursion second(secondStage);
    const auto filter = [&](StereoFrame& frame) {
        frame = store(second.filter(secondCoefficients, first.filter(firstCoefficients, load(frame))));
    };
    // Over two frames the newer and the older memories trade places, so neither has to be copied.
    for (; frames.size() >= 2; frames = frames.subspan(2)) {
        filter(frames[0]);
        filter(frames[1]);
    }
    if (!frames.empty())
        filter(frames[0]);
}

/// Both or neither: clearing one of the two would kick a low resonance back into life.
void clearIfFaint(StereoFrame& newer, StereoFrame& older)
{
    for (std::size_t channel = 0; channel < newer.size(); ++channel) {
        if (std::abs(newer[channel]) + std::abs(older[channel]) < kFaint)
            newer[channel] = older[channel] = 0.0;
    }
}

BiquadCoefficients stepsBefore(const BiquadCoefficients& target, const BiquadCoefficients& step, double steps)
{
    return {target.b0 - steps * step.b0, target.b1 - steps * step.b1, target.b2 - steps * step.b2,
            target.a1 - steps * step.a1, target.a2 - steps * step.a2};
}

} // namespace

void BiquadStage::clearFaintState() noexcept
{
    clearIfFaint(x1, x2);
    clearIfFaint(y1, y2);
}

void BiquadStage::glide(std::span<StereoFrame> frames, const BiquadCoefficients& target,
                        const BiquadCoefficients& step, int stepsLeft) noexcept
{
    Recursion recursion(*this);
    for (StereoFrame& frame : frames)
        frame = store(recursion.filter(stepsBefore(target, step, stepsLeft--), load(frame)));
    coefficients = stepsBefore(target, step, stepsLeft);
}

void runStages(std::span<BiquadStage* const> stages, std::span<StereoFrame> frames) noexcept
{
    for (; stages.size() >= 2; stages = stages.subspan(2))
        runTwo(*stages[0], *stages[1], frames);
    if (!stages.empty())
        runOne(*stages[0], frames);
}

} // namespace tonalith
