/*
 * Maps parameter values onto the host's integer control range and back. Everything goes through
 * one linear pair, and the 0..1 forms fix its ends at 0 and 1.
 */
#include "host/ControlValues.h"

#include <algorithm>
#include <cmath>

namespace tonalith {
namespace {

constexpr int kRespacedStepCount = 5;
// Item 3 of five arrives as 0.75, and 0.75 * 0.8 gives the core's 3 / 5.
constexpr float kHostToCoreSpacing = 0.8f;

} // namespace

ControlValue toControlValue(float value, float min, float max)
{
    const float ratio = std::clamp((value - min) / (max - min), 0.0f, 1.0f);
    // Adding 0.5 before floor rounds to the nearest step, below zero too, where a bare cast would
    // round towards zero.
    return static_cast<ControlValue>(std::floor(ratio * kControlSpan + kControlBottom + 0.5));
}

float fromControlValue(ControlValue value, float min, float max)
{
    return min + (max - min) * static_cast<float>((value - double{kControlBottom}) / kControlSpan);
}

ControlValue normalisedToControlValue(float normalised)
{
    return toControlValue(normalised, 0, 1);
}

float controlValueToNormalised(ControlValue value)
{
    return fromControlValue(value, 0, 1);
}

float controlValueToParameter(ControlValue value, int stepCount)
{
    return controlValueToNormalised(value) * (stepCount == kRespacedStepCount ? kHostToCoreSpacing : 1);
}

} // namespace tonalith
