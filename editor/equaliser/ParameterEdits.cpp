/*
 * Holds the edits that touch several parameters or need arithmetic, and the reading of typed
 * values. Resetting and flattening wrap each change in its own gesture and the whole click in one
 * undo group. The rebasing edits open no gesture themselves and set the parameters directly, with
 * kScale or kFShift last.
 */
#include "editor/equaliser/ParameterEdits.h"

#include "core/Plug.h"
#include "editor/equaliser/TypedValue.h"

#include <algorithm>
#include <cmath>

namespace tonalith {
namespace {

constexpr float kFlatGain = 0.5f;

/// Makes the gestures of one click one step to undo.
class EditGroup {
public:
    explicit EditGroup(Plug& core) : core_(core) { core_.beginEditGroup(); }
    ~EditGroup() { core_.endEditGroup(); }
    EditGroup(const EditGroup&) = delete;
    EditGroup& operator=(const EditGroup&) = delete;

private:
    Plug& core_;
};

void setInGesture(Plug& core, int index, float value)
{
    core.beginEdit(index);
    core.setParameterAutomated(index, value);
    core.endEdit(index);
}

void changeInGesture(Plug& core, int index, float value)
{
    if (core.getParameter(index) != value)
        setInGesture(core, index, value);
}

/// Multiplies the plain value of each of the parameters by `ratio`.
void multiply(Plug& core, const BandParams& parameters, float ratio)
{
    for (const int index : parameters) {
        const float natural = core.getParameterNatural(index) * ratio;
        core.setParameterAutomated(index, kParameterDefinitions[index].toNormalised(natural));
    }
}

} // namespace

void flattenBandGains(Plug& core)
{
    const EditGroup click(core);
    for (const int gain : kBandGainParams)
        changeInGesture(core, gain, kFlatGain);
}

void resetBands(Plug& core)
{
    const EditGroup click(core);
    // Relies on the order of the parameter numbers: whatever lies between these two is reset.
    for (int index = kHPF2Bypass; index <= kLPFOrder; ++index)
        changeInGesture(core, index, core.getParameterDefault(index));
}

void invertGain(Plug& core, int gain)
{
    setInGesture(core, gain, 1 - core.getParameter(gain));
}

void rebaseScale(Plug& core, float normalised)
{
    const float scale = core.toNatural(kScale, normalised);
    // No ratio exists for a new Scale of 0, so nothing changes.
    if (scale == 0)
        return;

    // Keeps gain times Scale constant: from 0.5 to 1 the ratio is 0.5, and a gain of 0.8 becomes
    // 0.4. From 1 to 0.5 it is 2, so a gain of 0.6 would pass 1 and the whole edit is dropped,
    // Scale included.
    const float ratio = core.getParameterNatural(kScale) / scale;
    const auto overflows = [&](int gain) { return std::abs(core.getParameterNatural(gain) * ratio) > 1; };
    if (std::any_of(kBandGainParams.begin(), kBandGainParams.end(), overflows))
        return;

    // At a present Scale of 0 the ratio is 0, and multiplying would wipe out the gains.
    if (ratio != 0)
        multiply(core, kBandGainParams, ratio);
    core.setParameterAutomated(kScale, normalised);
}

void rebaseShift(Plug& core, float normalised)
{
    // Both shifts are read before the new one is set. From 1 to 2, a band at 1000 becomes 500.
    multiply(core, kBandFrequencyParams,
             core.getParameterNatural(kFShift) / core.toNatural(kFShift, normalised));
    core.setParameterAutomated(kFShift, normalised);
}

std::optional<float> typedValue(const Plug& core, int index, std::string_view text, bool noteMode)
{
    // At a Scale of 0 no setting gives a band any gain.
    if (!isParameter(index) || (bandOf(kBandGainParams, index) && core.getParameterNatural(kScale) == 0))
        return std::nullopt;

    const bool takesNotes = noteMode && core.getParameterLabel(index) == "Hz";
    const std::optional<float> note = takesNotes ? readTypedNote(text) : std::nullopt;
    // A note is tried first, but a plain number still counts in note mode.
    if (const std::optional<float> natural = note ? note : readTypedNumber(text))
        return core.toNormalised(index, *natural);
    // Unreadable text stands for the default, except where notes are taken, and there it changes
    // nothing.
    if (!takesNotes)
        return core.getParameterDefault(index);
    return std::nullopt;
}

} // namespace tonalith
