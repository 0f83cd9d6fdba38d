/*
 * Turns control reports and modified clicks into changes of the core, the stored editor state and
 * the editor's display. A report is copied, linked parameters are moved, and then a table finds
 * the handler for the tag, with plain parameter setting for tags that it lacks. Presses with
 * modifier keys come in through a separate entry, which tells the caller whether the press was
 * used up. The links held here serve both paths: one toggles them, the other follows them.
 */
#include "editor/equaliser/ControlActions.h"

#include "core/Numbers.h"
#include "core/Plug.h"
#include "editor/equaliser/BankFiles.h"
#include "editor/equaliser/CEQSlider.h"
#include "editor/equaliser/ParameterEdits.h"
#include "editor/equaliser/PlugEd.h"
#include "editor/equaliser/graph/EQGraph.h"
#include "platform/gui/Buttons.h"

namespace tonalith {
namespace {

int highlightColourOf(LinkGroup group)
{
    constexpr int kRed = 0;
    constexpr int kGreen = 2;
    return group == LinkGroup::together ? kGreen : kRed;
}

/// Sets a stepped parameter to the item with that number.
void chooseItem(Plug& core, int index, float item)
{
    core.setParameterAutomated(index, core.toNormalised(index, item));
}

} // namespace

struct ControlActions::Action {
    int tag;
    void (ControlActions::*run)(const Report&);
};

const ControlActions::Action* ControlActions::findAction(int tag)
{
    // Tags that share a handler are told apart inside it by the report's tag. A tag without a row
    // is taken for a parameter's index.
    static constexpr Action kActions[] = {
        {kScale, &ControlActions::setScaleOrShift},
        {kFShift, &ControlActions::setScaleOrShift},
        {kGUIPresetMenu, &ControlActions::chooseProgram},
        {kGUIProcessMode, &ControlActions::chooseProcessMode},
        {kGUIStereoMode, &ControlActions::chooseStereoMode},
        {kGUIAnalyser, &ControlActions::switchAnalyser},
        {kGUISetup, &ControlActions::toggleSetup},
        {kGUIPageChange, &ControlActions::chooseLayout},
        {kGUISelectedBand, &ControlActions::selectBand},
        {kGUISave, &ControlActions::saveOrLoadBank},
        {kGUILoad, &ControlActions::saveOrLoadBank},
        {kGUIUndo, &ControlActions::undoOrRedo},
        {kGUIRedo, &ControlActions::undoOrRedo},
        {kGUIPresetPrev, &ControlActions::stepProgram},
        {kGUIPresetNext, &ControlActions::stepProgram},
        {kGUIPresetName, &ControlActions::renameProgram},
        {kGUIABMenu, &ControlActions::chooseSlot},
        {kGUIABMenuAlt, &ControlActions::chooseSlot},
        {kGUICopyTo, &ControlActions::copyToSlot},
        {kGUIMeterPrePost, &ControlActions::switchMeter},
        {kGUIFlat, &ControlActions::flatten},
        {kGUIPrefsChange, &ControlActions::applyPreferences},
        {kGUIClip, &ControlActions::clearClip},
    };
    for (const Action& action : kActions) {
        if (action.tag == tag)
            return &action;
    }
    return nullptr;
}

int ControlActions::Report::number() const
{
    return truncateToInt(value);
}

void ControlActions::valueChanged(CControl& control)
{
    const Report report{control, control.getTag(), control.getValue()};

    // A button that springs back acts at the press alone.
    if (dynamic_cast<const CKickButton*>(&control) != nullptr && report.value != 1)
        return;

    // This comes before the handler, because the links move by the distance from the parameter's
    // present value to the reported one, and that distance would be zero once the parameter was
    // set.
    groups_.follow(core_, report.tag, report.value);
    const Action* action = findAction(report.tag);
    (this->*(action != nullptr ? action->run : &ControlActions::setParameter))(report);
}

void ControlActions::enterValue(int index, std::string_view text, bool noteMode)
{
    // Without a value from the text, neither the parameter nor its links move.
    if (const std::optional<float> value = typedValue(core_, index, text, noteMode)) {
        groups_.follow(core_, index, *value);
        core_.setParameterAutomated(index, *value);
    }
}

void ControlActions::setParameter(const Report& report)
{
    core_.setParameterAutomated(report.tag, report.value);
}

void ControlActions::setScaleOrShift(const Report& report)
{
    if (!wasAltOnSlider(report.control))
        setParameter(report);
    else if (report.tag == kScale)
        rebaseScale(core_, report.value);
    else
        rebaseShift(core_, report.value);
}

void ControlActions::chooseProcessMode(const Report& report)
{
    chooseItem(core_, kMode, report.value);
}

void ControlActions::chooseStereoMode(const Report& report)
{
    // The solo entry flips kSolo, as 1 - 0 is 1 and 1 - 1 is 0, and leaves the mode alone. A
    // number that is neither this entry nor a mode does nothing.
    if (report.number() == kSoloEntry)
        core_.setParameterAutomated(kSolo, 1 - core_.getParameterNatural(kSolo));
    else if (report.number() >= kStereoModeStereo && report.number() <= kStereoModeRight)
        chooseItem(core_, kStereoMode, report.value);
}

void ControlActions::selectBand(const Report& report)
{
    if (EQGraph* graph = editor_.graph())
        graph->setSelectedHandle(report.number());
    setParameter(report);
}

void ControlActions::flatten(const Report& /*report*/)
{
    flattenBandGains(core_);
}

void ControlActions::undoOrRedo(const Report& report)
{
    if (report.tag == kGUIUndo)
        core_.undo();
    else
        core_.redo();
}

void ControlActions::chooseProgram(const Report& report)
{
    core_.setProgram(report.number());
}

void ControlActions::stepProgram(const Report& report)
{
    core_.setProgram(core_.getProgram() + (report.tag == kGUIPresetNext ? 1 : -1));
}

void ControlActions::renameProgram(const Report& report)
{
    // The float value cannot carry a name, so it is read from the text control itself.
    if (const auto* entry = dynamic_cast<const CTextEdit*>(&report.control))
        core_.setProgramName(entry->getText());
    editor_.showPrograms();
}

void ControlActions::chooseSlot(const Report& report)
{
    // The slot is read before lastAB is overwritten. With slot 3 current and lastAB at 1, the
    // alternate tag goes to 1 and stores 3, so the next such click goes back to 3.
    const int slot = report.tag == kGUIABMenuAlt ? state_.lastAB.get() : report.number();
    state_.lastAB = core_.getCurrentABSlot();
    core_.setParameterAutomated(kABBank, abSlotValue(slot));
}

void ControlActions::copyToSlot(const Report& report)
{
    core_.storeABSlot(report.number());
}

void ControlActions::saveOrLoadBank(const Report& report)
{
    // The file dialog needs a frame. Nothing may use this object after the call below, as the
    // editor may be gone by then.
    CFrame* const frame = editor_.getFrame();
    if (frame == nullptr)
        return;
    if (report.tag == kGUISave)
        saveBankFile(core_, *frame);
    else
        loadBankFile(core_, *frame);
}

void ControlActions::chooseLayout(const Report& report)
{
    state_.selectPage(report.number());
}

void ControlActions::toggleSetup(const Report& /*report*/)
{
    editor_.toggleSetup();
}

void ControlActions::applyPreferences(const Report& /*report*/)
{
    core_.applyPreferences();
}

void ControlActions::switchAnalyser(const Report& report)
{
    // Without a graph the switch only springs back.
    if (editor_.graph() != nullptr)
        state_.analyserOn = report.value != 0;
    // Called in either case, so that the switch shows the stored state and not the press.
    editor_.showSwitches();
}

void ControlActions::switchMeter(const Report& report)
{
    state_.meterPreEQ = report.value != 0;
    core_.setMeterPreEQ(state_.meterPreEQ);
    editor_.showSwitches();
}

void ControlActions::clearClip(const Report& /*report*/)
{
    core_.setClipped(false);
    editor_.setParameter(kGUIClip, 0);
}

bool ControlActions::modifierClicked(int tag, CButtonState buttons)
{
    // Dropping the mouse button bits lets the exact comparisons below see the keys alone.
    const CButtonState keys = buttons & kAnyModifier;
    if (tag == kGUIFlat && (keys & kAlt) != 0) {
        resetBands(core_);
        return true;
    }
    if (keys == (kControl | kShift) && bandOf(kBandGainParams, tag)) {
        invertGain(core_, tag);
        return true;
    }
    // Shift is masked out of the test and then picks the group.
    if ((keys & ~kShift) == (kControl | kAlt))
        return toggleLink(tag, (keys & kShift) != 0 ? LinkGroup::against : LinkGroup::together);
    return false;
}

bool ControlActions::toggleLink(int tag, LinkGroup group)
{
    // The graph stands for the gain of the band under the mouse.
    if (const EQGraph* graph = editor_.graph(); graph != nullptr && tag == kGUIEQGraph) {
        // Handles count from 1, so handle 3 stands for kBandGainParams[2]. A handle outside 1 to
        // kNumBands turns the tag into kNoTag.
        const int band = graph->getSelectedHandle();
        tag = band >= 1 && band <= kNumBands ? kBandGainParams[band - 1] : kNoTag;
    }
    if (!isParameter(tag))
        return false;

    // toggle returns true when the parameter has joined, also when it came from the other group,
    // and false when it has been freed, which takes the outline away.
    editor_.setControlHighlight(tag, groups_.toggle(tag, group), highlightColourOf(group));
    return true;
}

void ControlActions::showLinks() const
{
    // The links live here and not in the controls, so the outlines can be put back on controls
    // that were made anew.
    for (const LinkedGroups::Link& link : groups_.links())
        editor_.setControlHighlight(link.parameter, true, highlightColourOf(link.group));
}

} // namespace tonalith
