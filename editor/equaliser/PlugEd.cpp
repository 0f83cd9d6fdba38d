/*
 * Keeps the open window in step with the equaliser's core. Requests from other threads are queued,
 * and `idle` works through them on the window thread, builds another layout if the wanted page is
 * no longer the built one, and then refreshes graph and meter. Both `open` and `switchLayout` run
 * `wireControls` after loading a layout, because it gives the new views their current values.
 * Values reach the views through `showParameter`, which also updates views that depend on them and
 * marks the curves as out of date.
 */
#include "editor/equaliser/PlugEd.h"

#include "core/Plug.h"
#include "core/SettingsStore.h"
#include "editor/equaliser/DisplayPreferences.h"
#include "editor/equaliser/Elements.h"
#include "editor/equaliser/ParameterEdits.h"
#include "editor/equaliser/graph/EQGraph.h"
#include "editor/equaliser/meter/nVU.h"
#include "editor/framework/Menus.h"
#include "platform/gui/CFrame.h"
#include "platform/os/Clock.h"

#include <utility>

namespace tonalith {
namespace {

constexpr int kFramesPerSecond = 30;

// Widened to 64 bits before the multiplication, so that a large tick count cannot overflow it.
// Tick counts 66 and 67 give frames 1 and 2: 1980 / 1000 and 2010 / 1000, rounded down.
std::int64_t currentFrameNumber()
{
    return std::int64_t{os::tickCount()} * kFramesPerSecond / 1000;
}

} // namespace

PlugEd::PlugEd(Plug& core) : VGEditor(core), core_(core), actions_(*this, core, state_) {}

PlugEd::~PlugEd()
{
    PlugEd::close();
}

bool PlugEd::open(void* window)
{
    close();
    // The page is read once, so height and layout name agree even if another thread changes it
    // meanwhile. `idle` picks up such a change.
    builtPage_ = state_.currentPage;
    setRect(kLayoutWidth, kLayoutHeights[builtPage_]);
    isOpen_ = true;
    openLayout(window, kLayoutNames[builtPage_]);
    wireControls();
    return true;
}

void PlugEd::close()
{
    VGEditor::close();
    isOpen_ = false;
}

std::optional<ERect> PlugEd::getRect() const
{
    if (isOpen_)
        return VGEditor::getRect();
    return ERect{.bottom = kLayoutHeights[state_.currentPage.get()], .right = kLayoutWidth};
}

ViewPointer PlugEd::createControl(const LayoutElement& element)
{
    ViewPointer view = createEqualiserView(element, *this, core_);
    return view ? std::move(view) : createFrameworkView(element);
}

void PlugEd::switchLayout(EditorLayout page)
{
    builtPage_ = page;
    removeAllViews();
    loadLayoutResource(kLayoutNames[page]);
    wireControls();
}

void PlugEd::wireControls()
{
    // The settings page counts as hidden after each build. A flag left true would keep `idle` from
    // refreshing the new graph and meter.
    setupShown_ = false;
    for (int index = 0; index < getControlCount(); ++index)
        getControl(index)->setDefaultValue(core_.getParameterDefault(getControlTag(index)));
    if (auto* menu = findControl<COptionMenu>(kGUIStereoMode))
        menu->setStyle(kCheckStyle | kMultipleCheckStyle); // "Solo" is checked beside the mode.

    showAllParameters();
    showPrograms();
    showSwitches();
    showNumber(kGUISelectedBand, kNoHandle);
    actions_.showLinks();
    core_.applyPreferences();

    // Last, because the host may paint its window, or even close it, as it resizes it.
    fitToLayout();
}

void PlugEd::fitToLayout()
{
    if (const CControl* rootPage = getControl(0)) {
        setRect(rootPage->getWidth(), rootPage->getHeight());
        getFrame()->setSize(rootPage->getWidth(), rootPage->getHeight());
        onFrameMessage(kFrameMsgSizeChanged, 0);
    }
}

void PlugEd::idle()
{
    if (getFrame() == nullptr)
        return;

    showQueued();
    if (const EditorLayout page = state_.currentPage; page != builtPage_)
        switchLayout(page);

    const std::int64_t tick = currentFrameNumber();
    // Leaves if the frame number is still the old one. Only the work below is held to the frame
    // rate; the queue and a change of page are served on every call.
    if (std::exchange(lastTick_, tick) == tick)
        return;
    if (!setupShown_) {
        refreshGraph();
        refreshMeter();
    }
    VGEditor::idle();
}

EQGraph* PlugEd::graph() const
{
    return findControl<EQGraph>(kGUIEQGraph);
}

void PlugEd::refreshGraph()
{
    EQGraph* const view = graph();
    if (view == nullptr)
        return;
    if (view->isAnalyserOn())
        view->setDirty();
    // Reached only with a graph present, so in a layout without one the mark is kept for the next
    // that has it.
    if (std::exchange(paramsDirty_, false))
        view->setCurvesDirty(true);
}

void PlugEd::refreshMeter()
{
    if (auto* meter = findControl<nVU>(kGUIVU)) {
        meter->setLevels(core_.getMeterChannelCount(), core_.getMeterLevel(0), core_.getMeterLevel(1));
        if (auto* readout = findControl<CTextEdit>(kGUIMeterReadout))
            readout->setText(meter->readoutText());
    }
    // Shown once, not at each refresh: `showParameter` sets `paramsDirty_`, and repeating it would
    // have the curves worked out again every time.
    if (core_.isClipped() && getTagValue(kGUIClip) == 0)
        showParameter(kGUIClip, 1);
}

// One value may call for others to be shown, which come back through here. The recursion ends
// because the tags passed on lead no further: a band's Q, for one, is not among those that
// `showTrueQsAfter` looks for.
void PlugEd::showParameter(int index, float value)
{
    VGEditor::showParameter(index, value);
    paramsDirty_ = true;

    if (index == kMode)
        showParameter(kGUIProcessMode, core_.getParameterNatural(kMode));
    else if (index == kStereoMode || index == kSolo)
        showStereoMode();
    else if (index == kABBank)
        showNumber(kGUIABMenu, core_.getCurrentABSlot());
    else if (showTrueQ_)
        showTrueQsAfter(index);
}

void PlugEd::showAllParameters()
{
    for (int index = 0; index < kNumParams; ++index)
        showCurrentValue(index);
}

// Musicality matches in every band and refreshes each Q. A band's gain or type refreshes only that
// band's.
void PlugEd::showTrueQsAfter(int index)
{
    for (int band = 0; band < kNumBands; ++band) {
        if (index == kMusicality || index == kBandGainParams[band] || index == kBandTypeParams[band])
            showCurrentValue(kBandQParams[band]);
    }
}

void PlugEd::showStereoMode()
{
    const int mode = static_cast<int>(core_.getParameterNatural(kStereoMode));
    showNumber(kGUIStereoMode, mode);
    if (auto* menu = findControl<COptionMenu>(kGUIStereoMode)) {
        menu->checkEntryAlone(mode);
        menu->checkEntry(kSoloEntry, core_.getParameterNatural(kSolo) != 0);
    }
}

void PlugEd::showUpdate(int topic)
{
    if (topic == kPrograms)
        showPrograms();
    else if (topic == kPreferences)
        showPreferences();
    else
        showSwitches();
}

void PlugEd::showPrograms()
{
    fillPresetMenu(findControl<COptionMenu>(kGUIPresetMenu), core_);
    showNumber(kGUIPresetMenu, core_.getProgram());
}

void PlugEd::showSwitches()
{
    // Read once, so that the button and the graph agree even if another thread loads a state in
    // between.
    const bool analyserOn = state_.analyserOn;
    showNumber(kGUIAnalyser, analyserOn ? 1 : 0);
    showNumber(kGUIMeterPrePost, state_.meterPreEQ ? 1 : 0);
    if (EQGraph* view = graph()) {
        view->setAnalyserOn(analyserOn);
        view->setDirty();
    }
}

void PlugEd::showPreferences()
{
    showTrueQ_ = settingsStore().getPreference("Show True Q") != 0;
    applyDisplayPreferences(*this, settingsStore());
    showAllParameters(); // Their texts depend on the preferences.
    getFrame()->invalid();
}

void PlugEd::toggleSetup()
{
    setupShown_ = !setupShown_;
    showNumber(kGUISetup, setupShown_ ? 1 : 0);
    if (CFrame* frame = getFrame())
        frame->invalid();
}

void PlugEd::saveEditorState(JSONNode& root, bool isPreset)
{
    state_.save(root, isPreset, core_);
}

// The views are left to the queued update, as this may run outside the window thread. A new page
// needs no request, because `idle` compares it with the built one.
void PlugEd::loadEditorState(const JSONNode& root, bool isPreset)
{
    state_.load(root, isPreset);
    core_.setMeterPreEQ(state_.meterPreEQ);
    requestUpdate(kSwitches);
}

// The graph's own tag is no setting: it only holds together the gestures of one action on the graph.

void PlugEd::beginEdit(std::int32_t tag)
{
    core_.beginEditGroup();
    if (tag != kGUIEQGraph)
        VGEditor::beginEdit(tag);
}

void PlugEd::endEdit(std::int32_t tag)
{
    // Closes in the reverse order of `beginEdit`, so that the gesture's end still falls inside the
    // undo group.
    if (tag != kGUIEQGraph)
        VGEditor::endEdit(tag);
    core_.endEditGroup();
}

bool PlugEd::controlModifierClicked(CControl& control, CButtonState buttons)
{
    return actions_.modifierClicked(control.getTag(), buttons);
}

std::string PlugEd::getDisplayText(int index, bool noteMode) const
{
    return core_.getParameterText(index, noteMode);
}

void PlugEd::parseValueText(int index, std::string_view text, bool noteMode)
{
    actions_.enterValue(index, text, noteMode);
}

std::int32_t PlugEd::tagAtPoint(int x, int y)
{
    const std::int32_t tag = VGEditor::tagAtPoint(x, y);
    // `bandOf` counts bands from 1: the Type of the third gives 3, and so entry 2 of the Bypass
    // tags.
    const std::optional<int> band = bandOf(kBandTypeParams, tag);
    return band ? kBandBypassParams[*band - 1] : tag;
}

std::unique_ptr<AEffEditor> createPlugEd(Plug& core)
{
    return std::make_unique<PlugEd>(core);
}

} // namespace tonalith
