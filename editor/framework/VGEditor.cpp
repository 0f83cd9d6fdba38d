/*
 * Connects the effect's parameters with the controls in the editor's frame. Opening creates the
 * frame, builds views from a layout or from the parameter list, and then registers the controls,
 * since everything that addresses controls by tag walks the registry. A user's change goes from
 * `valueChanged` to the effect; a value from the effect goes through `echoes_` to `showParameter`,
 * directly or by way of `showQueued` at idle time. Highlights are remembered by tag, so each
 * registration can put them back.
 */
#include "editor/framework/VGEditor.h"

#include "core/Numbers.h"
#include "editor/framework/CGFrame.h"
#include "editor/framework/GenericControls.h"
#include "editor/framework/LayoutBuilder.h"
#include "platform/effect/AudioEffect.h"
#include "platform/os/Resources.h"

#include <algorithm>
#include <limits>

namespace tonalith {
namespace {

constexpr int kDefaultWidth = 760;
constexpr int kDefaultHeight = 630;

CColor highlightColour(int index)
{
    constexpr CColor kColours[] = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 255, 0}, kBlackColour};
    constexpr int kCount = std::size(kColours);
    // The second remainder brings negative indices into range: -1 gives 4, the black entry, and 5
    // wraps round to red.
    return kColours[(index % kCount + kCount) % kCount];
}

CColor thickHighlightColour(int index)
{
    return index % 2 == 0 ? CColor{0, 255, 255} : CColor{255, 0, 255};
}

} // namespace

// Controls that carry the tag but are not a `Kind` are passed over and not made dirty. The redraw
// is requested through the `CControl` pointer, so `Kind` needs no `setDirty` of its own.
template <typename Kind, typename Change>
void VGEditor::changeControls(std::int32_t tag, Change change)
{
    // Controls without a tag have nothing to do with each other.
    if (tag == kNoTag)
        return;
    for (int index = findNextControl(tag, -1); index >= 0; index = findNextControl(tag, index)) {
        CControl* const control = registry_.control(index);
        if (auto* const kind = dynamic_cast<Kind*>(control)) {
            change(*kind);
            control->setDirty(true);
        }
    }
}

VGEditor::VGEditor(AudioEffect& effect) : AEffGUIEditor(effect)
{
    setRect(kDefaultWidth, kDefaultHeight);
}

VGEditor::~VGEditor()
{
    // Runs while the registry and the echo queue still exist. A virtual call would not reach a
    // subclass from here either, as its part is already destroyed.
    VGEditor::close();
}

bool VGEditor::open(void* window)
{
    systemWindow_ = window;
    return false;
}

bool VGEditor::openLayout(void* window, std::string_view layoutName)
{
    openFrame(window, this);
    loadLayoutResource(layoutName);
    return true;
}

void VGEditor::openGeneric(void* window, int fontBitmapId)
{
    openFrame(window, nullptr);
    const int count = effect_.getAeffect()->numParams;
    const SharedBitmap font = fontBitmapId != 0 ? getCachedBitmap(fontBitmapId) : nullptr;
    for (int index = 0; index < count; ++index)
        addGenericControls(index, font);
    afterBuild();
    // Must come before the loop below, because `showParameter` finds its controls through the
    // registry.
    registerControls();
    for (int index = 0; index < count; ++index)
        showParameter(index, getParameter(index));
}

void VGEditor::openFrame(void* window, iVSTFrameCallbackInterface* frameCallback)
{
    // Opening again without a close in between first takes down the old frame and its registered
    // controls.
    if (getFrame())
        close();
    systemWindow_ = window;
    setKnobMode(kLinearMode);
    const ERect rect = getRect().value_or(ERect{});
    setFrame(std::make_shared<CGFrame>(CRect{0, 0, rect.right, rect.bottom}, window, this, frameCallback));
    echoes_.open();
}

void VGEditor::addGenericControls(int index, const SharedBitmap& font)
{
    constexpr int kColumns = 12;
    constexpr CPoint kCell{50, 100};
    constexpr CRect kName{10, 10, 50, 20};
    constexpr CRect kDial{10, 20, 50, 60};
    constexpr CRect kValue{10, 70, 50, 80};

    // Twelve cells make a row: index 14 lands in column 2 of row 1, at (100, 100), which puts its
    // dial at (110, 120).
    const CPoint place{index % kColumns * kCell.x, index / kColumns * kCell.y};
    CFrame& frame = *getFrame();
    frame.addView(std::make_unique<CParamName>(this, kName.moved(place), index, font, *this));
    CControl& dial = frame.addView(std::make_unique<CLineDial>(this, kDial.moved(place), index));
    CControl& text = frame.addView(std::make_unique<CText>(kValue.moved(place), this, index, font, *this));
    // The default is the value that the parameter has when the editor opens.
    dial.setDefaultValue(getParameter(index));
    text.setDefaultValue(getParameter(index));
}

void VGEditor::close()
{
    // The registry first: a gesture that ends with the frame is still reported, and echoed.
    echoes_.close();
    // Emptied before the frame goes, so that a late echo finds no control that is being destroyed.
    clearControls();
    AEffGUIEditor::close();
}

void VGEditor::idle()
{
    showQueued();
    AEffGUIEditor::idle();
}

void VGEditor::setParameter(int index, float value)
{
    // A true answer means that the value is to be shown right here, on the window thread.
    // Otherwise this call touches no view, and a queued echo waits for `showQueued`.
    if (echoes_.post({Echo::Kind::value, index, value}))
        showParameter(index, value);
}

void VGEditor::requestUpdate(int topic)
{
    if (echoes_.post({Echo::Kind::update, topic}))
        showUpdate(topic);
}

void VGEditor::showQueued()
{
    echoes_.drain([this](const Echo& echo) {
        if (echo.kind == Echo::Kind::value)
            showParameter(echo.id, echo.value);
        else
            showUpdate(echo.id);
    });
}

void VGEditor::showParameter(int index, float value)
{
    // Parameter index and control tag are the same number, here as in `valueChanged`.
    changeControls<CControl>(index, [value](CControl& control) { control.setValue(value); });
}

void VGEditor::valueChanged(CControl& control)
{
    effect_.setParameterAutomated(control.getTag(), control.getValue());
}

float VGEditor::getParameter(int index) const
{
    return effect_.getParameter(index);
}

std::string VGEditor::getParameterName(int index) const
{
    return effect_.getParameterName(index);
}

std::string VGEditor::getParameterLabel(int index) const
{
    return effect_.getParameterLabel(index);
}

std::string VGEditor::getDisplayText(int index, bool /*alternate*/) const
{
    return effect_.getParameterDisplay(index);
}

void VGEditor::parseValueText(int index, std::string_view text, bool /*alternate*/)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Converting a double beyond the float range is undefined, so the number is limited first:
    // "1e300" becomes the largest float.
    const double number = std::clamp(readNumber(text).value_or(0), -kLargest, kLargest);
    effect_.setParameterAutomated(index, static_cast<float>(number));
}

CControl* VGEditor::getControl(int index) const
{
    if (CControl* const control = registry_.control(index))
        return control;
    return getFrame() ? dynamic_cast<CControl*>(getFrame()->getView(index)) : nullptr;
}

float VGEditor::getTagValue(std::int32_t tag) const
{
    const auto* const control = findControl<CControl>(tag);
    return control ? control->getValue() : -1;
}

void VGEditor::setControlHighlight(std::int32_t tag, bool on, int colourIndex)
{
    // Recorded even when no control has the tag at the moment, so that a later build can apply it.
    if (on)
        highlightMap_[tag] = colourIndex;
    else
        highlightMap_.erase(tag);
    changeControls<CHighlightControl>(
        tag, [&](CHighlightControl& control) { control.setHighlight(on, highlightColour(colourIndex)); });
}

void VGEditor::setControlThickHighlight(std::int32_t tag, bool on, int colourIndex)
{
    changeControls<CHighlightControl>(tag, [&](CHighlightControl& control) {
        control.setThickHighlight(on, thickHighlightColour(colourIndex));
    });
}

void VGEditor::reapplyHighlights()
{
    // `setControlHighlight` writes to the map that is being walked. With `on` true it only assigns
    // to a key that exists, which leaves the iterators valid; erasing here would not.
    for (const auto& [tag, colourIndex] : highlightMap_)
        setControlHighlight(tag, true, colourIndex);
}

std::int32_t VGEditor::tagAtPoint(int x, int y)
{
    // The search goes down into nested containers. A closed editor, an empty spot or a view that
    // is no control gives `kNoTag`.
    const CView* const view = getFrame() ? getFrame()->getViewAt({x, y}, true) : nullptr;
    const auto* const control = dynamic_cast<const CControl*>(view);
    return control ? control->getTag() : kNoTag;
}

std::int32_t VGEditor::onFrameMessage(FrameMessage message, std::int32_t value)
{
    return hostFrameCallback_ ? hostFrameCallback_->onFrameMessage(message, value) : 0;
}

std::string_view VGEditor::findLayout(std::string_view layoutName) const
{
    return os::findResource(layoutName, "xml").value_or("");
}

void VGEditor::loadLayoutResource(std::string_view layoutName)
{
    buildFromText(findLayout(layoutName));
}

void VGEditor::buildFromText(std::string_view text)
{
    if (text.empty())
        return;
    LayoutBuilder builder(this, [this](const LayoutElement& element) { return createControl(element); });
    // The parsed document is a temporary that lives until this call returns, so a view must not
    // keep references to its element's node or texts.
    builder.buildViews(parseXml(text).root.children, getFrame());
    afterBuild();
    registerControls();
}

void VGEditor::removeAllViews()
{
    // The registry lets go of its controls before the frame removes them.
    clearControls();
    if (getFrame())
        getFrame()->removeAll();
}

void VGEditor::registerControls()
{
    // Starting from empty keeps a repeated call from listing controls twice. The walk covers the
    // whole frame, so views from an earlier layout are registered again along with the new ones.
    clearControls();
    if (const auto* const frame = dynamic_cast<const iCGinterface*>(getFrame()))
        registry_.registerViews(*frame);
    reapplyHighlights();
}

} // namespace tonalith
