/*
 * Answers questions about a band by building its analogue curve afresh from the stored settings on
 * each call, while the digital side reads the last design, so the two can differ until the next
 * update().
 */
#include "dsp/EQ.h"

#include <numbers>

namespace tonalith {

void EQ::setSampleRate(float hz) noexcept
{
    sampleRate_ = hz;
    resetState();
}

BandSettings EQ::settings() const noexcept
{
    return {type_, order_, bypass_, frequency_, gain_, q_, shift_, musicality_};
}

AnalogPrototype EQ::fillPrototype(bool ignoreBypass) const noexcept
{
    BandSettings band = settings();
    band.bypass = band.bypass && !ignoreBypass;
    return buildAnalogPrototype(band);
}

float EQ::prototypeMagnitude(float hz, bool ignoreBypass) const noexcept
{
    return static_cast<float>(analogMagnitude(fillPrototype(ignoreBypass), hz));
}

float EQ::prototypePhase(float hz) const noexcept
{
    return static_cast<float>(analogPhase(fillPrototype(), hz));
}

float EQ::prototypeRatio(float hz) const noexcept
{
    return prototypeMagnitude(hz, false) / digitalMagnitude(hz);
}

float EQ::digitalMagnitude(float hz) const noexcept
{
    const double w = 2.0 * std::numbers::pi * hz / getSampleRate();
    // The design is a temporary that lives until this expression ends, so used() must not be kept
    // beyond it.
    return static_cast<float>(tonalith::digitalMagnitude(getCoefficients().used(), w));
}

} // namespace tonalith
