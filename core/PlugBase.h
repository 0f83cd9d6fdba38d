#pragma once

#include "core/CoreEditor.h"
#include "core/EditHistory.h"
#include "core/Parameters.h"
#include "core/Programs.h"
#include "platform/effect/AudioEffectX.h"

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

namespace tonalith {

class AuWrappableInterface {
public:
    virtual ~AuWrappableInterface() = default;

    /// Normalised. 0 for an index that is no parameter.
    virtual float getParameterDefault(int index) const = 0;
};

/// An effect with parameters, programs, A/B slots and an edit history. Whatever is heard is also in the
/// current program and the current slot, and kABBank always names that slot.
///
/// Any threads but the audio thread may call at once. One recursive lock serialises them, and is held during
/// calls to the host and the editor. What is marked [lock-free] never waits for it.
class PlugBase : public AudioEffectX, public AuWrappableInterface {
public:
    explicit PlugBase(audioMasterCallback audioMaster);

    std::string getVendorString() const override { return "Quorvane"; }
    PlugCategory getPlugCategory() const override { return kPlugCategEffect; }
    std::optional<VstPinProperties> getInputProperties(int index) const override;
    std::optional<VstPinProperties> getOutputProperties(int index) const override;
    /// Serves the host's mouse wheel.
    int vendorSpecific(std::int32_t code, std::int32_t subCode, void* data, float value) override;
    void setSampleRate(float sampleRate) override;

    /// Limits the value to 0..1, and ignores one that is not finite. kABBank recalls the slot that it names.
    /// An index that is no parameter is only echoed to the editor, without the lock: the mouse sends
    /// such values as it passes over the bands.
    void setParameter(int index, float value) override;
    /// The host hears the value that was stored. Its immediate echo of that value is ignored.
    void setParameterAutomated(int index, float value) override;

    /// [lock-free] For an index that is no parameter these answer 0, false or an empty text.
    float getParameter(int index) const override;
    float getParameterNatural(int index) const;
    float getParameterDefault(int index) const override;
    std::string getParameterName(int index) const override;
    std::string getParameterLabel(int index) const override;
    std::string getParameterDisplay(int index) const override { return getParameterText(index, false); }
    std::string getParameterText(int index, bool alternate) const;
    int getParameterStepCount(int index) const;
    bool isSwitchParameter(int index) const;
    /// [lock-free] 1 for an index that is no parameter.
    int getParameterStepSize(int index) const;

    /// [lock-free] Conversions to and from the value that the user sees. `index` must be a parameter.
    /// kParameterDefinitions has the plain curves.
    virtual float toNatural(int index, float normalised) const = 0;
    virtual float toNormalised(int index, float natural) const = 0;
    /// [lock-free] `alternate` gives a frequency as a note.
    virtual std::string formatParameterValue(int index, float normalised, bool alternate) const = 0;

    /// Programs and slots that do not exist are ignored. A program, a slot or a loaded state is where the
    /// edit history begins.
    void setProgram(int program) override;
    /// Makes a program the current one without loading its values.
    void setCurrentProgramIndex(int program);
    void setProgramName(std::string_view name) override;
    void setProgramNameAt(std::string_view name, int program);
    /// These two wait for no redesign.
    std::string getProgramName() const override;
    std::optional<std::string> getProgramNameIndexed(int category, int index) const override;

    void recallABSlot(int slot);
    void storeABSlot(int slot);
    /// [lock-free]
    int getCurrentABSlot() const { return parameters_.item(kABBank); }
    /// [lock-free] How often a program, a slot or a state has replaced all the values.
    unsigned getRecallCount() const { return recallCount_; }

    /// The host hears each parameter touched once at a time, however many gestures overlap on it. An end
    /// without its beginning does nothing. A gesture that outlives a loaded state begins the new history.
    bool beginEdit(int index) override;
    bool endEdit(int index) override;
    /// The gestures between these two are one step to undo, as one click that sets several parameters is.
    /// A parameter that is set through setParameterAutomated meanwhile, outside a gesture of its own, is in
    /// the step too. The host hears each parameter that the group touches or sets touched from then until the
    /// group ends. Pairs may nest.
    void beginEditGroup();
    void endEditGroup();
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    void clearEditHistory();

protected:
    using Lock = std::lock_guard<std::recursive_mutex>;

    // Everything from here on needs the lock.

    /// Makes the parameters heard: at once when forced, else as soon as it is affordable.
    virtual void applyParameters(bool force) = 0;

    /// Puts a whole set of values in force, in the current program and in `slot`, which becomes current.
    void loadValues(ParameterValues values, int slot, bool tellHost);
    /// Tells the host a parameter's value as a gesture of its own.
    void reportEdit(int index);
    /// Shows the editor a parameter's value.
    void echo(int index);

    mutable std::recursive_mutex mutex_;
    mutable std::mutex namesMutex_; ///< Enough to read the programs' names. Changing one needs both locks.
    LiveParameters parameters_;
    Programs records_;
    CoreEditor* coreEditor_ = nullptr; ///< The effect's editor, if it has one.
    bool abAutomation_ = true;         ///< The host hears every value of a recalled slot.

private:
    void changeParameter(int index, float value);
    void storeValue(int index, float value);
    void automate(int index, float value);
    void restore(const std::optional<EditStep>& step);
    void chooseABSlot(float value);
    /// The host hears a parameter touched at the first of these and released at the last.
    bool touchHost(int index);
    bool releaseHost(int index);
    void holdInGroup(int index);
    void recordInGroup(int index);
    void endGroupRecords();
    void releaseGroupHolds();
    void restartEdits();

    std::atomic<unsigned> recallCount_ = 0;
    EditHistory history_{parameters_};
    std::array<int, kNumParams> openGestures_{}; ///< For each parameter, how many gestures are open.
    /// For each parameter, how many open gestures, group holds and reports keep it touched for the host.
    std::array<int, kNumParams> hostTouches_{};
    std::vector<int> groupHolds_;      ///< What the open group keeps touched for the host.
    std::vector<int> groupRecords_;    ///< What the open group set outside a gesture, and keeps in its step.
    std::optional<int> beingReported_; ///< The parameter that the host is hearing about just now.
};

} // namespace tonalith
