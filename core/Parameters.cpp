/*
 * Defines the parameters and keeps their live values. LiveParameters holds each value twice,
 * normalised and natural, and set derives the second from the first through the curve in the
 * table. heard goes by way of asSaved instead, so it can differ slightly from natural. Indexes are
 * used unchecked, so callers must keep them from 0 to kNumParams - 1.
 */
#include "core/Parameters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tonalith {

// In the order of the tags. A band's gain is a fraction of kScale. A host shows Mode's label as it stands,
// though its names are not in the order of ProcessMode.
constinit const std::array<ParameterRecord, kNumParams> kParameterDefinitions{{
    {"Bypass", "On/Off", 0, 0, 1, kCurveSwitch},
    {"Gain", "dB", 0, -36, 36, kCurveLinear},
    {"Mode", "Fast/Fixed/Linear/Analog/Min", 0, 0, 4, kCurveInteger},
    {"Gain/Q Interaction", "dB", 0, 0, 12, kCurveCube},
    {"Scale", "dB", 18, -36, 36, kCurveLinear},
    {"Shift", "%", 100, 50, 200, kCurveExponential},
    {"StereoMode", "Stereo,Mid,Side,L,R", 0, 0, 4, kCurveInteger},
    {"AutoListen", "Off/On", 0, 0, 1, kCurveInteger},
    {"HPF2 Bypass", "On/Off", 1, 0, 1, kCurveSwitch},
    {"HPF2 Frequency", "Hz", 5, 5, 22000, kCurveExponential},
    {"HPF2 Order", "dB", 18, 6, 48, kCurveSixSteps},
    {"HPF Bypass", "On/Off", 1, 0, 1, kCurveSwitch},
    {"HPF Frequency", "Hz", 5, 5, 22000, kCurveExponential},
    {"HPF Resonance", "Q", 0.707f, 0.1f, 20, kCurveExponential},
    {"HPF Order", "dB", 18, 6, 48, kCurveSixSteps},
    {"Band1 Bypass", "On/Off", 0, 0, 1, kCurveSwitch},
    {"Band1 Gain", "dB", 0, -1, 1, kCurveLinear},
    {"Band1 Frequency", "Hz", 80, 10, 22000, kCurveExponential},
    {"Band1 Q", "Q", 0.707f, 0.1f, 50, kCurveExponential},
    {"Band1 Type", "Shelf/Bell", 0, 0, 1, kCurveInteger},
    {"Band1 Shift", "%", 0, -100, 100, kCurveLinear},
    {"Band2 Bypass", "On/Off", 0, 0, 1, kCurveSwitch},
    {"Band2 Gain", "dB", 0, -1, 1, kCurveLinear},
    {"Band2 Frequency", "Hz", 130, 10, 22000, kCurveExponential},
    {"Band2 Q", "Q", 0.707f, 0.1f, 50, kCurveExponential},
    {"Band2 Type", "Bell/Notch", 0, 0, 1, kCurveInteger},
    {"Band3 Bypass", "On/Off", 0, 0, 1, kCurveSwitch},
    {"Band3 Gain", "dB", 0, -1, 1, kCurveLinear},
    {"Band3 Frequency", "Hz", 450, 10, 22000, kCurveExponential},
    {"Band3 Q", "Q", 0.707f, 0.1f, 50, kCurveExponential},
    {"Band3 Type", "Bell/Notch", 0, 0, 1, kCurveInteger},
    {"Band4 Bypass", "On/Off", 0, 0, 1, kCurveSwitch},
    {"Band4 Gain", "dB", 0, -1, 1, kCurveLinear},
    {"Band4 Frequency", "Hz", 2000, 10, 22000, kCurveExponential},
    {"Band4 Q", "Q", 0.707f, 0.1f, 50, kCurveExponential},
    {"Band4 Type", "Bell/Notch", 0, 0, 1, kCurveInteger},
    {"Band5 Bypass", "On/Off", 0, 0, 1, kCurveSwitch},
    {"Band5 Gain", "dB", 0, -1, 1, kCurveLinear},
    {"Band5 Frequency", "Hz", 8000, 10, 22000, kCurveExponential},
    {"Band5 Q", "Q", 0.707f, 0.1f, 50, kCurveExponential},
    {"Band5 Type", "Bell/Notch", 0, 0, 1, kCurveInteger},
    {"Band6 Bypass", "On/Off", 0, 0, 1, kCurveSwitch},
    {"Band6 Gain", "dB", 0, -1, 1, kCurveLinear},
    {"Band6 Frequency", "Hz", 12000, 10, 22000, kCurveExponential},
    {"Band6 Q", "Q", 0.707f, 0.1f, 50, kCurveExponential},
    {"Band6 Type", "Shelf/Bell", 0, 0, 1, kCurveInteger},
    {"Band6 Shift", "%", 0, -100, 100, kCurveLinear},
    {"LPF Bypass", "On/Off", 1, 0, 1, kCurveSwitch},
    {"LPF Frequency", "Hz", 22050, 5, 22050, kCurveExponential},
    {"LPF Resonance", "Q", 0.707f, 0.1f, 20, kCurveExponential},
    {"LPF Order", "dB", 18, 6, 48, kCurveSixSteps},
    {"A/B", "", 0, 0, 7, kCurveInteger},
    {"Solo", "On/Off", 0, 0, 1, kCurveSwitch},
}};

// Rounds to the nearest millionth, unless that would give a stepped parameter another natural
// value. Then it takes the millionth on the other side of the original.
float ParameterRecord::asSaved(float normalised) const
{
    constexpr double kMillion = 1e6;
    const double millionths = normalised * kMillion;
    const auto nearest = static_cast<float>(std::nearbyint(millionths) / kMillion);
    if (curveStepCount(curve, min, max) == 0 || toNatural(nearest) == toNatural(normalised))
        return nearest;
    // A stepped 0.3333333 has 0.333333 as its nearest. If that falls on the step below, ceil gives
    // 0.333334. A nearest value that is too high gets floor instead.
    return static_cast<float>((nearest > normalised ? std::floor(millionths) : std::ceil(millionths)) /
                              kMillion);
}

const ParameterValues& defaultParameterValues()
{
    // Built on the first call, and just once even if several threads make that call together. The
    // table is constant-initialised, so it is ready even while other static objects are being set
    // up.
    static const ParameterValues defaults = [] {
        ParameterValues values;
        for (int index = 0; index < kNumParams; ++index)
            values[index] = kParameterDefinitions[index].normalisedDefault();
        return values;
    }();
    return defaults;
}

std::optional<float> acceptNormalised(double value)
{
    // NaN fails the comparison and infinity exceeds the limit, so both are refused, as is 1e39,
    // which no float can hold. A finite 2.5 becomes 1, and -3 becomes 0.
    if (std::abs(value) <= std::numeric_limits<float>::max())
        return static_cast<float>(std::clamp(value, 0.0, 1.0));
    return std::nullopt;
}

LiveParameters::LiveParameters()
{
    // Going through set fills both arrays, so the natural values match from the start.
    for (int index = 0; index < kNumParams; ++index)
        set(index, defaultParameterValues()[index]);
}

// The two stores are separate, so a reader on another thread may for a moment see the new
// normalised value beside the old natural one.
void LiveParameters::set(int index, float normalised)
{
    normalised_[index] = normalised;
    natural_[index] = kParameterDefinitions[index].toNatural(normalised);
}

float LiveParameters::heard(int index) const
{
    // A normalised 0.12345678 is heard as 0.123457. The conversion runs on each call, whereas
    // natural reads a stored value.
    const ParameterRecord& record = kParameterDefinitions[index];
    return record.toNatural(record.asSaved(normalised(index)));
}

ParameterValues LiveParameters::values() const
{
    // Each element is read by itself, so the copy is one consistent set only while no other thread
    // sets values.
    ParameterValues values;
    std::copy(normalised_.begin(), normalised_.end(), values.begin());
    return values;
}

} // namespace tonalith
