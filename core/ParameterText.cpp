#include "core/ParameterText.h"

#include "core/Numbers.h"
#include "core/Parameters.h"

#include <array>
#include <cmath>

namespace tonalith {
namespace {

std::string withUnit(double value, int decimals, std::string_view unit)
{
    return formatFixed(value, decimals).append(" ").append(unit);
}

std::string noteText(float hz)
{
    constexpr std::array kNames{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    constexpr int kSemitones = kNames.size();
    constexpr int kA4 = 4 * kSemitones + 9; // Counted from C0.
    constexpr float kA4Hz = 440;

    constexpr double kCentsPerSemitone = 100;
    // A typed note comes back from its parameter's curve a few thousandths of a cent from where it was, and
    // often short of the whole cent, which truncation would then lose.
    constexpr double kNearWhole = 0.01;
    double centsFromC0 = kCentsPerSemitone * (kA4 + kSemitones * (std::log(hz / kA4Hz) / std::log(2.0)));
    if (const double whole = std::round(centsFromC0); std::abs(centsFromC0 - whole) < kNearWhole)
        centsFromC0 = whole;
    const double note = std::floor(centsFromC0 / kCentsPerSemitone + 0.5);
    const int octave = static_cast<int>(std::floor(note / kSemitones));
    const int cents = static_cast<int>(centsFromC0 - note * kCentsPerSemitone);

    std::string text = kNames[static_cast<int>(note) - octave * kSemitones];
    return text.append(std::to_string(octave)).append(cents >= 0 ? "+" : "").append(std::to_string(cents));
}

std::string frequencyText(float hz, bool isBand, bool simple)
{
    // A typed 1000 may come back from its curve a little too high.
    const bool isLow = hz <= 1000.001f;
    if (simple)
        return isLow ? withUnit(hz, 0, "Hz") : withUnit(hz * 0.001, 1, "kHz");
    return withUnit(hz, isLow && !isBand ? 1 : 0, "Hz");
}

} // namespace

std::string formatNatural(int index, float value, TextStyle style)
{
    const ParameterRecord& record = kParameterDefinitions[index];
    const std::string_view label = record.label;

    if (record.curve == kCurveSwitch)
        return value < 0.5f ? "Off" : "On";
    if (record.curve == kCurveInteger || record.curve == kCurveSixSteps)
        return withUnit(std::trunc(value), 0, label);
    if (label == "Hz" && style.noteNames)
        return noteText(value);
    if (label == "Hz")
        return frequencyText(value, bandOf(kBandFrequencyParams, index).has_value(), style.simpleNumbers);
    if (label == "dB")
        return withUnit(value, style.simpleNumbers ? 1 : 2, label);
    constexpr float kTooLargeForDecimals = 1000; // Only a true Q gets there.
    return withUnit(value, label == "%" || value >= kTooLargeForDecimals ? 0 : 2, label);
}

} // namespace tonalith
