#include "core/PlugBase.h"

#include <algorithm>
#include <utility>

namespace tonalith {
namespace {

constexpr int kChannelCount = 2;

std::optional<VstPinProperties> stereoPin(const std::string& direction, int index)
{
    if (index < 0 || index >= kChannelCount)
        return std::nullopt;
    return VstPinProperties{direction + " " + std::to_string(index + 1),
                            kVstPinIsActive | kVstPinIsStereo | kVstPinUseSpeaker, kSpeakerArrStereo};
}

/// An index that is no parameter has no name, no steps and a default of 0.
const ParameterRecord& definition(int index)
{
    static constexpr ParameterRecord kNoParameter{"", "", 0, 0, 1, kCurveLinear};
    return isParameter(index) ? kParameterDefinitions[index] : kNoParameter;
}

bool contains(const std::vector<int>& indexes, int index)
{
    return std::ranges::find(indexes, index) != indexes.end();
}

/// Gives a variable another value until the end of the scope.
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, const T& value) : variable_(variable), previous_(std::exchange(variable, value))
    {
    }
    ~ScopedValue() { variable_ = previous_; }

private:
    T& variable_;
    T previous_;
};

} // namespace

PlugBase::PlugBase(audioMasterCallback audioMaster)
    : AudioEffectX(std::move(audioMaster), kNumPrograms, kNumParams)
{
    setUniqueID(fourCharacterCode("TNlh"));
    setNumInputs(kChannelCount);
    setNumOutputs(kChannelCount);
    canProcessReplacing();
    canDoubleReplacing();
}

std::optional<VstPinProperties> PlugBase::getInputProperties(int index) const
{
    return stereoPin("Input", index);
}

std::optional<VstPinProperties> PlugBase::getOutputProperties(int index) const
{
    return stereoPin("Output", index);
}

int PlugBase::vendorSpecific(std::int32_t code, std::int32_t subCode, void* /*data*/, float value)
{
    const bool isWheel = (code == fourCharacterCode("stCA") || code == fourCharacterCode("stCa")) &&
                         subCode == fourCharacterCode("Whee");
    const Lock lock(mutex_);
    return isWheel && coreEditor_ != nullptr && coreEditor_->onWheel(value) ? 1 : 0;
}

void PlugBase::setSampleRate(float sampleRate)
{
    const Lock lock(mutex_);
    AudioEffectX::setSampleRate(sampleRate);
    applyParameters(false);
}

void PlugBase::setParameter(int index, float value)
{
    if (!isParameter(index)) {
        if (coreEditor_ != nullptr)
            coreEditor_->setParameter(index, value);
        return;
    }

    const Lock lock(mutex_);
    // The host hands back what it is told, rounded to its own scale. Taking that would alter the value and
    // cost another redesign.
    if (index == beingReported_)
        return;
    if (const std::optional<float> accepted = acceptNormalised(value))
        changeParameter(index, *accepted);
}

void PlugBase::setParameterAutomated(int index, float value)
{
    if (!isParameter(index)) {
        AudioEffectX::setParameterAutomated(index, value);
        return;
    }

    const Lock lock(mutex_);
    if (index == kABBank) {
        chooseABSlot(value);
        return;
    }
    recordInGroup(index);
    holdInGroup(index);
    setParameter(index, value);
    automate(index, parameters_.normalised(index));
}

/// The choice of a slot is a gesture of its own for the host, whether or not it hears the values that come
/// with it. A recall that it hears has reported the slot already, ahead of them.
void PlugBase::chooseABSlot(float value)
{
    touchHost(kABBank);
    const unsigned recalls = recallCount_;
    setParameter(kABBank, value);
    if (!abAutomation_ || recallCount_ == recalls)
        automate(kABBank, parameters_.normalised(kABBank));
    releaseHost(kABBank);
}

float PlugBase::getParameter(int index) const
{
    return isParameter(index) ? parameters_.normalised(index) : 0;
}

float PlugBase::getParameterNatural(int index) const
{
    return isParameter(index) ? parameters_.natural(index) : 0;
}

float PlugBase::getParameterDefault(int index) const
{
    return definition(index).normalisedDefault();
}

std::string PlugBase::getParameterName(int index) const
{
    return std::string(definition(index).name);
}

std::string PlugBase::getParameterLabel(int index) const
{
    return std::string(definition(index).label);
}

std::string PlugBase::getParameterText(int index, bool alternate) const
{
    return formatParameterValue(index, getParameter(index), alternate);
}

int PlugBase::getParameterStepCount(int index) const
{
    const ParameterRecord& record = definition(index);
    return curveStepCount(record.curve, record.min, record.max);
}

bool PlugBase::isSwitchParameter(int index) const
{
    return definition(index).curve == kCurveSwitch;
}

int PlugBase::getParameterStepSize(int index) const
{
    return curveStepSize(definition(index).curve);
}

void PlugBase::setProgram(int program)
{
    if (!isProgram(program))
        return;
    const Lock lock(mutex_);
    AudioEffectX::setProgram(program);
    loadValues(records_.programs[program].values, getCurrentABSlot(), true);
    if (coreEditor_ != nullptr)
        coreEditor_->programChanged(program);
}

void PlugBase::setCurrentProgramIndex(int program)
{
    const Lock lock(mutex_);
    if (isProgram(program))
        AudioEffectX::setProgram(program);
}

void PlugBase::setProgramName(std::string_view name)
{
    const Lock lock(mutex_);
    setProgramNameAt(name, getProgram());
}

void PlugBase::setProgramNameAt(std::string_view name, int program)
{
    const Lock lock(mutex_);
    const std::lock_guard namesLock(namesMutex_);
    if (isProgram(program))
        records_.programs[program].setName(name);
}

std::string PlugBase::getProgramName() const
{
    const std::lock_guard lock(namesMutex_);
    return records_.programs[getProgram()].name;
}

std::optional<std::string> PlugBase::getProgramNameIndexed(int /*category*/, int index) const
{
    const std::lock_guard lock(namesMutex_);
    return isProgram(index) ? std::optional(records_.programs[index].name) : std::nullopt;
}

void PlugBase::recallABSlot(int slot)
{
    const Lock lock(mutex_);
    if (isABSlot(slot))
        loadValues(records_.abSlots[slot].values, slot, abAutomation_);
}

void PlugBase::storeABSlot(int slot)
{
    const Lock lock(mutex_);
    if (isABSlot(slot))
        records_.abSlots[slot].values = parameters_.values();
}

bool PlugBase::beginEdit(int index)
{
    const Lock lock(mutex_);
    if (!isParameter(index))
        return AudioEffectX::beginEdit(index);

    history_.beginEdit(index);
    ++openGestures_[index];
    const bool answer = touchHost(index);
    holdInGroup(index);
    return answer;
}

bool PlugBase::endEdit(int index)
{
    const Lock lock(mutex_);
    // The last value of a gesture is designed at once, wherever the gesture began.
    applyParameters(true);
    if (!isParameter(index))
        return AudioEffectX::endEdit(index);
    if (openGestures_[index] == 0)
        return false;

    history_.endEdit(index);
    --openGestures_[index];
    return releaseHost(index);
}

void PlugBase::beginEditGroup()
{
    const Lock lock(mutex_);
    history_.beginGroup();
}

void PlugBase::endEditGroup()
{
    const Lock lock(mutex_);
    if (history_.groupDepth() == 1) {
        endGroupRecords();
        releaseGroupHolds();
    }
    history_.endGroup();
}

bool PlugBase::touchHost(int index)
{
    return hostTouches_[index]++ == 0 && AudioEffectX::beginEdit(index);
}

bool PlugBase::releaseHost(int index)
{
    if (hostTouches_[index] == 0)
        return false;
    return --hostTouches_[index] == 0 && AudioEffectX::endEdit(index);
}

/// Keeps the host's touch of a parameter until the open group ends, so that the host hears it released once,
/// after the last change that the group makes.
void PlugBase::holdInGroup(int index)
{
    if (!history_.isGrouping() || contains(groupHolds_, index))
        return;
    groupHolds_.push_back(index);
    touchHost(index);
}

/// Puts a parameter that an open group sets into the group's step, unless a gesture of its own that is still
/// open has it there already. The record lasts until the group ends. The host's touch tells nothing of this:
/// a gesture that changed nothing leaves the touch held, and no record.
void PlugBase::recordInGroup(int index)
{
    if (!history_.isGrouping() || openGestures_[index] > 0 || contains(groupRecords_, index))
        return;
    history_.beginEdit(index);
    groupRecords_.push_back(index);
}

void PlugBase::endGroupRecords()
{
    for (const int index : std::exchange(groupRecords_, {}))
        history_.endEdit(index);
}

void PlugBase::releaseGroupHolds()
{
    const std::vector<int> held = std::exchange(groupHolds_, {});
    if (held.empty())
        return;
    applyParameters(true);
    for (const int index : held)
        releaseHost(index);
}

/// After a load, the gestures that are still open, and what the open group set outside them, begin the new
/// history from what the load left.
void PlugBase::restartEdits()
{
    history_.clear();
    for (int index = 0; index < kNumParams; ++index) {
        if (openGestures_[index] > 0 || contains(groupRecords_, index))
            history_.beginEdit(index);
    }
}

void PlugBase::undo()
{
    const Lock lock(mutex_);
    restore(history_.undo());
}

void PlugBase::redo()
{
    const Lock lock(mutex_);
    restore(history_.redo());
}

bool PlugBase::canUndo() const
{
    const Lock lock(mutex_);
    return history_.canUndo();
}

bool PlugBase::canRedo() const
{
    const Lock lock(mutex_);
    return history_.canRedo();
}

void PlugBase::clearEditHistory()
{
    const Lock lock(mutex_);
    history_.clear();
}

void PlugBase::loadValues(ParameterValues values, int slot, bool tellHost)
{
    // Every value is in place before any is applied, so a mixture of two settings is never designed.
    values[kABBank] = abSlotValue(slot);
    for (int index = 0; index < kNumParams; ++index)
        parameters_.set(index, values[index]);
    records_.programs[getProgram()].values = values;
    records_.abSlots[slot].values = values;
    ++recallCount_;
    restartEdits();
    applyParameters(true);

    // The slot goes first: a host that plays the values back in this order recalls it before they arrive,
    // and they land in it, not in the slot that was current before.
    if (tellHost)
        reportEdit(kABBank);
    for (int index = 0; index < kNumParams; ++index) {
        if (tellHost && index != kABBank)
            reportEdit(index);
        echo(index);
    }
}

void PlugBase::reportEdit(int index)
{
    touchHost(index);
    automate(index, parameters_.normalised(index));
    releaseHost(index);
}

void PlugBase::echo(int index)
{
    if (coreEditor_ != nullptr)
        coreEditor_->setParameter(index, parameters_.normalised(index));
}

void PlugBase::changeParameter(int index, float value)
{
    if (index == kABBank) {
        const int slot = static_cast<int>(kParameterDefinitions[kABBank].toNatural(value));
        if (slot != getCurrentABSlot())
            recallABSlot(slot);
        else
            echo(kABBank);
        return;
    }

    storeValue(index, value);
    applyParameters(false);
    echo(index);

    // What the editor shows for these depends on the one that changed.
    if (index == kScale || index == kFShift) {
        for (const int dependent : index == kScale ? kBandGainParams : kBandFrequencyParams)
            echo(dependent);
    }
}

void PlugBase::storeValue(int index, float value)
{
    parameters_.set(index, value);
    records_.programs[getProgram()].values[index] = value;
    records_.abSlots[getCurrentABSlot()].values[index] = value;
}

void PlugBase::automate(int index, float value)
{
    const ScopedValue<std::optional<int>> reporting(beingReported_, index);
    callHost(audioMasterAutomate, index, 0, value);
}

void PlugBase::restore(const std::optional<EditStep>& step)
{
    for (const EditRecord& edit : step.value_or(EditStep{})) {
        setParameter(edit.index, edit.value);
        reportEdit(edit.index);
    }
}

} // namespace tonalith
