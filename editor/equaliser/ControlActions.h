#pragma once

#include "editor/equaliser/LinkedGroups.h"
#include "platform/gui/Mouse.h"

#include <string_view>

namespace tonalith {

class CControl;
class Plug;
class PlugEd;
struct EditorState;

/// The stereo menu's last entry, which follows the five modes and a separator.
inline constexpr int kSoloEntry = 6;

/// What the editor does when a control reports, or is pressed with modifier keys. [window thread]
class ControlActions {
public:
    ControlActions(PlugEd& editor, Plug& core, EditorState& state)
        : editor_(editor), core_(core), state_(state)
    {
    }

    /// The editor may be gone on return, if the control opened a file dialog.
    void valueChanged(CControl& control);

    /// Alt on the Flat button resets every band. Control with Shift inverts a band's gain. Control with Alt
    /// links a parameter or frees it, and with Shift as well links it against the others. False for any
    /// other press, which is then the control's.
    bool modifierClicked(int tag, CButtonState buttons);

    /// Sets a parameter, and those linked to it, to what was typed for it.
    void enterValue(int index, std::string_view text, bool noteMode);

    /// Outlines the controls of the linked parameters.
    void showLinks() const;

private:
    /// A control's value, as it was before any echo.
    struct Report {
        CControl& control;
        int tag;
        float value;

        int number() const;
    };

    struct Action;
    static const Action* findAction(int tag);

    void setParameter(const Report& report);
    void setScaleOrShift(const Report& report);
    void chooseProcessMode(const Report& report);
    void chooseStereoMode(const Report& report);
    void selectBand(const Report& report);
    void flatten(const Report& report);
    void undoOrRedo(const Report& report);

    void chooseProgram(const Report& report);
    void stepProgram(const Report& report);
    void renameProgram(const Report& report);
    void chooseSlot(const Report& report);
    void copyToSlot(const Report& report);
    void saveOrLoadBank(const Report& report);

    void chooseLayout(const Report& report);
    void toggleSetup(const Report& report);
    void applyPreferences(const Report& report);
    void switchAnalyser(const Report& report);
    void switchMeter(const Report& report);
    void clearClip(const Report& report);

    bool toggleLink(int tag, LinkGroup group);

    PlugEd& editor_;
    Plug& core_;
    EditorState& state_;
    LinkedGroups groups_;
};

} // namespace tonalith
