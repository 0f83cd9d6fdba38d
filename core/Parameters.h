#pragma once

#include "core/Tags.h"
#include "core/ValueCurve.h"
#include "dsp/Relaxed.h"

#include <array>
#include <optional>
#include <string_view>

namespace tonalith {

/// A parameter's definition. Its conversions are the plain curve, without Scale, Shift or true Q.
struct ParameterRecord {
    std::string_view name;
    std::string_view label; ///< The unit, or the names of the options.
    float natural;          ///< The default.
    float min;
    float max;
    ValueCurve curve;

    float toNatural(float normalised) const { return curveToNatural(curve, normalised, min, max); }
    float toNormalised(float value) const { return curveToNormalised(curve, value, min, max); }
    float normalisedDefault() const { return toNormalised(natural); }

    /// The value to the six decimals of a saved state. A stepped value stays on its step.
    float asSaved(float normalised) const;
};

extern const std::array<ParameterRecord, kNumParams> kParameterDefinitions;

/// A normalised value for every parameter.
using ParameterValues = std::array<float, kNumParams>;

const ParameterValues& defaultParameterValues();

/// What may be stored for a value from outside: it is limited to 0..1, and refused unless it is a finite
/// float.
std::optional<float> acceptNormalised(double value);

/// What a natural value of kFShift multiplies the bands' frequencies by.
constexpr double shiftFactor(float percent)
{
    return percent * 0.01;
}

/// The values in force. One thread at a time sets them, and any thread may read.
class LiveParameters {
public:
    LiveParameters();

    void set(int index, float normalised);

    float normalised(int index) const noexcept { return normalised_[index]; }
    float natural(int index) const noexcept { return natural_[index]; }
    /// The natural value of a stepped parameter.
    int item(int index) const noexcept { return static_cast<int>(natural(index)); }
    bool isOn(int index) const noexcept { return natural(index) != 0; }

    /// The natural value for the filters and the gain: that of the value as it would be saved, so that a
    /// reopened session sounds the same to the bit. A filter's fit can turn on the seventh decimal.
    float heard(int index) const;

    ParameterValues values() const;

private:
    std::array<Relaxed<float>, kNumParams> normalised_;
    std::array<Relaxed<float>, kNumParams> natural_;
};

} // namespace tonalith
