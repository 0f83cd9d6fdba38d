#pragma once

#include "dsp/CascadeChain.h"
#include "dsp/DF1Cascade.h"
#include "dsp/EQ.h"
#include "dsp/TonalithCoeffs.h"

namespace tonalith {

/// The section that the bank is made of: a designer and the cascade that runs its designs.
class TonalithEQ final : public EQ {
public:
    bool update() noexcept override;
    void invalidateCache() noexcept override { designer_.invalidateCache(); }

    void setTargetCoefficients(const CascadeDesign& design) noexcept override;
    void setIdentity(bool immediate) noexcept override { cascade_.setTargetCoefficients({}, immediate); }
    CascadeDesign getCoefficients() const noexcept override { return cascade_.getCoefficients(); }
    void resetState() noexcept override { cascade_.resetState(); }

    void processDouble(std::span<double> samples) noexcept override;
    void processFloat(std::span<float> samples) noexcept override;

    /// [audio thread] The cascade, ready for a block of doubles or of floats, for a caller that runs
    /// several sections in one chain. The second is null when the floats are to pass untouched.
    DF1Cascade* cascadeForDoubles() noexcept;
    DF1Cascade* cascadeForFloats() noexcept;

private:
    TonalithCoeffs designer_;
    DF1Cascade cascade_;
    CascadeChain chain_;
};

} // namespace tonalith
