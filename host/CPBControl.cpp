/*
 * Carries parameter values between the host's control scale and the core's normalised floats, for
 * smooth and for stepped parameters. The core's input and the value text both go through
 * toParameter, so for one control value they describe the same setting. Ranges come from the
 * static parameter table; the continuous control asks the core for its natural values, while the
 * discrete one uses the table and its base class.
 */
#include "host/CPBControl.h"

#include "core/Plug.h"
#include "host/ControlValues.h"

#include <algorithm>
#include <limits>

namespace tonalith {
namespace {

// A control's id is its base plus the parameter index, so the ids follow the order of the
// parameter table.
constexpr std::int32_t kContinuousControlIdBase = 0x206C6420;
constexpr std::int32_t kDiscreteControlIdBase = 0x20646420;
constexpr int kContinuousStepCount = 1000;

/// The core counts a switch as one step, and the host as its two positions.
constexpr int kSwitchStepCount = 2;

CPluginControl::Range plainRange(int parameterIndex)
{
    const ParameterRecord& record = kParameterDefinitions[parameterIndex];
    return {record.min, record.max};
}

} // namespace

CPBControl::CPBControl(int parameterIndex, const Plug& plugIn, std::string name)
    : CPluginControl_Continuous(kContinuousControlIdBase + parameterIndex, std::move(name),
                                plainRange(parameterIndex)),
      plugIn_(plugIn),
      parameterIndex_(parameterIndex)
{
    setDefaultValue(normalisedToControlValue(plugIn.getParameterDefault(parameterIndex)));
}

int CPBControl::getStepCount() const
{
    return kContinuousStepCount;
}

std::string CPBControl::getValueText(ControlValue value) const
{
    return plugIn_.formatParameterValue(parameterIndex_, toParameter(value), false);
}

ControlValue CPBControl::naturalToControlValue(double natural) const
{
    // Casting a double outside the float range is undefined, so the value is clamped first: 1e300
    // becomes the largest float.
    constexpr double kLargest = std::numeric_limits<float>::max();
    const auto asFloat = static_cast<float>(std::clamp(natural, -kLargest, kLargest));
    return normalisedToControlValue(plugIn_.toNormalised(parameterIndex_, asFloat));
}

double CPBControl::controlValueToNatural(ControlValue value) const
{
    return plugIn_.toNatural(parameterIndex_, controlValueToNormalised(value));
}

float CPBControl::toParameter(ControlValue value) const
{
    return controlValueToNormalised(value);
}

ControlValue CPBControl::fromParameter(float normalised) const
{
    return normalisedToControlValue(normalised);
}

CPBControlDiscrete::CPBControlDiscrete(int parameterIndex, const Plug& plugIn, std::string name)
    : CPluginControl_Discrete(kDiscreteControlIdBase + parameterIndex, std::move(name),
                              plainRange(parameterIndex)),
      plugIn_(plugIn),
      parameterIndex_(parameterIndex)
{
    setDefaultValue(naturalToControlValue(kParameterDefinitions[parameterIndex].natural));
}

int CPBControlDiscrete::getStepCount() const
{
    // A switch counts 1 step in the core and becomes 2 here, while a list of 5 keeps its 5.
    return std::max(plugIn_.getParameterStepCount(parameterIndex_), kSwitchStepCount);
}

std::string CPBControlDiscrete::getValueText(ControlValue value) const
{
    return plugIn_.formatParameterValue(parameterIndex_, toParameter(value), false);
}

float CPBControlDiscrete::toParameter(ControlValue value) const
{
    // The trip to the natural value and back lands on an item. The host's step count then serves
    // the conversion, so a switch is placed among 2 positions, not 1.
    const ControlValue item = naturalToControlValue(controlValueToNatural(value));
    return controlValueToParameter(item, getStepCount());
}

ControlValue CPBControlDiscrete::fromParameter(float normalised) const
{
    return naturalToControlValue(kParameterDefinitions[parameterIndex_].toNatural(normalised));
}

} // namespace tonalith
