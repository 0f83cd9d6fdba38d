#pragma once

#include "platform/workstation/Records.h"

namespace tonalith {

/// Host control i + 1 stands for parameter i.
constexpr int controlOfParameter(int parameter)
{
    return parameter + 1;
}

constexpr int parameterOfControl(int control)
{
    return control - 1;
}

/// Where `value` lies between `min` and `max`, which differ and may be either way round.
ControlValue toControlValue(float value, float min, float max);
float fromControlValue(ControlValue value, float min, float max);

ControlValue normalisedToControlValue(float normalised);
float controlValueToNormalised(ControlValue value);

/// The same for a parameter of `stepCount` steps on its way from the host to the core. The core has item k
/// of five at k / 5, and the host at k / 4. Every other count falls on the right item as it is. The way back
/// goes by the item: CPBControlDiscrete::fromParameter().
float controlValueToParameter(ControlValue value, int stepCount);

} // namespace tonalith
