/*
 * Turns changed settings into a design, hands it to the cascade as a target, and runs the cascade
 * over audio in a chain of one. Both audio paths fetch the cascade through a call that first does
 * `receive()`, so it is up to date before a block.
 */
#include "dsp/TonalithEQ.h"

namespace tonalith {

bool TonalithEQ::update() noexcept
{
    const auto design = designer_.update(settings(), getSampleRate());
    if (!design)
        return false;
    setFlat(design->count == 0);
    setTargetCoefficients(*design);
    return true;
}

void TonalithEQ::setTargetCoefficients(const CascadeDesign& design) noexcept
{
    cascade_.setTargetCoefficients(design);
}

void TonalithEQ::processDouble(std::span<double> samples) noexcept
{
    DF1Cascade* cascade = cascadeForDoubles();
    chain_.process({&cascade, 1}, samples.data(), nullptr, static_cast<int>(samples.size()));
}

void TonalithEQ::processFloat(std::span<float> samples) noexcept
{
    if (DF1Cascade* cascade = cascadeForFloats())
        chain_.process({&cascade, 1}, samples.data(), nullptr, static_cast<int>(samples.size()));
}

DF1Cascade* TonalithEQ::cascadeForDoubles() noexcept
{
    cascade_.receive();
    return &cascade_;
}

DF1Cascade* TonalithEQ::cascadeForFloats() noexcept
{
    cascade_.receive();
    // Bypass alone does not skip the cascade: it keeps running until it has settled.
    return getBypass() && cascade_.isSettled() ? nullptr : &cascade_;
}

} // namespace tonalith
