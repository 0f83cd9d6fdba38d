/*
 * Draws the settings panel and turns clicks into changed preferences. The choices are not kept
 * here: drawing reads them from the store, and a click on an option writes to it, reports, and
 * marks the panel for redrawing. Drawing and clicking share the same row and column measures and
 * take the rows from `rowPreferences`, so a change to the layout must keep the two in agreement.
 * Both work from the panel's top left corner, which `draw` sets as the origin and `onMouseDown`
 * subtracts.
 */
#include "editor/equaliser/SetupWindow.h"

#include "core/SettingsStore.h"
#include "core/Tags.h"
#include "editor/equaliser/BankFiles.h"
#include "platform/gui/CDrawContext.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tonalith {
namespace {

constexpr std::array<std::string_view, 5> kSetupTabNames{"Mouse & Meter", "Graph", "Analyser", "Misc",
                                                         "Credits"};
constexpr int kTabHeightsInPanel = 8;

// Heights are measured from the line under the tabs, or from the top of a row.
constexpr int kFirstRowTop = 10;
constexpr int kRowPitch = 24;
constexpr int kRowBaseline = 16;
constexpr int kNameLeft = 10;
constexpr int kFirstOptionLeft = 150;
constexpr int kOptionPitch = 70;
// Placed relative to the top of a row and the left edge of a column. Being 60 wide at a pitch of
// 70, option buttons stand 10 apart.
constexpr CRect kButton{0, 2, 60, 20};

constexpr int kCreditsLeft = 20;
constexpr int kVersionBaseline = 48;
constexpr int kSaveRowTop = 192;
constexpr int kSaveLeft = 180;

constexpr CColor kUnselectedFill{128, 128, 128, 128};
constexpr CColor kSelectedText{93, 26, 33};

// The highest page number plus 2: one because pages count from 0, and one for the last tab, which
// saves the default bank. Pages 0 to 3 give 5. The cap keeps `kSetupTabNames` from being read past
// its end, and since the result is at least 2, `tabWidth` never divides by zero.
int countTabs()
{
    const SettingsStore& store = settingsStore();
    int lastPage = 0;
    for (int position = 0; position < store.preferenceCount(); ++position)
        lastPage = std::max(lastPage, store.preferencePage(position));
    return std::min(lastPage + 2, static_cast<int>(kSetupTabNames.size()));
}

void drawLabel(CDrawContext& context, std::string_view text, CPoint baseline, CColor colour = kBlackColour)
{
    context.setFontColor(colour);
    context.drawString(text, baseline);
}

void drawCentredLabel(CDrawContext& context, std::string_view text, CPoint middle,
                      CColor colour = kBlackColour)
{
    drawLabel(context, text, {middle.x - context.getStringWidth(text) / 2, middle.y}, colour);
}

void drawButton(CDrawContext& context, const CRect& button, std::string_view text, bool selected)
{
    context.setFillColor(selected ? kWhiteColour : kUnselectedFill);
    context.fillRect(button);
    context.setFrameColor(kBlackColour);
    context.frameRect(button);
    // Taking `kButton.top` off again gives the top of the row, so the text shares its baseline
    // with the label beside it.
    drawCentredLabel(context, text, {button.centre().x, button.top - kButton.top + kRowBaseline},
                     selected ? kSelectedText : kBlackColour);
}

} // namespace

SetupWindow::SetupWindow(const CRect& size, CControlListener* listener, const Plug& core)
    : nControl(listener, size, kGUIPrefsChange), core_(core), tabCount_(countTabs())
{
    setTransparency(true);
}

int SetupWindow::tabHeight() const
{
    return getHeight() / kTabHeightsInPanel;
}

// Keeps the store's order, so entry n is row n both when drawn and when clicked.
std::vector<int> SetupWindow::rowPreferences() const
{
    const SettingsStore& store = settingsStore();
    std::vector<int> positions;
    for (int position = 0; position < store.preferenceCount(); ++position) {
        if (store.preferencePage(position) == currentTab_)
            positions.push_back(position);
    }
    return positions;
}

CRect SetupWindow::saveButton() const
{
    return kButton.moved({kSaveLeft, tabHeight() + kSaveRowTop});
}

void SetupWindow::draw(CDrawContext& context)
{
    const CDrawContext::Scope panel(context, getViewSize(), getViewSize().topLeft());
    drawTabs(context);
    if (showsCredits())
        drawCredits(context);
    else
        drawPreferences(context);
}

void SetupWindow::drawTabs(CDrawContext& context) const
{
    constexpr int kBaselineBelowMiddle = 3;
    context.setFrameColor(kWhiteColour);
    for (int tab = 0; tab < tabCount_; ++tab) {
        const CRect box = CRect::fromSize({tab * tabWidth(), 0}, tabWidth(), tabHeight());
        if (tab > 0)
            context.drawLine(box.topLeft(), {box.left, box.bottom});
        // The current tab has no line beneath it and so opens into its page.
        if (tab != currentTab_)
            context.drawLine({box.left, box.bottom}, box.bottomRight());
        drawCentredLabel(context, kSetupTabNames[tab], box.centre() + CPoint{0, kBaselineBelowMiddle});
    }
}

void SetupWindow::drawCredits(CDrawContext& context) const
{
    drawLabel(context, "Tonalith v1.20", {kCreditsLeft, tabHeight() + kVersionBaseline});
    drawLabel(context,
              "Save current state as default:", {kCreditsLeft, tabHeight() + kSaveRowTop + kRowBaseline});
    // Once `saveDefaultBank` has returned true, `saved_` stays true and the button stays lit, even
    // if a later save returns false.
    drawButton(context, saveButton(), "Save", saved_);
}

void SetupWindow::drawPreferences(CDrawContext& context) const
{
    const SettingsStore& store = settingsStore();
    int rowTop = tabHeight() + kFirstRowTop;
    for (const int position : rowPreferences()) {
        const std::string name = store.preferenceName(position);
        const int chosen = store.getPreference(name);
        drawLabel(context, name, {kNameLeft, rowTop + kRowBaseline});
        for (int option = 0; option < store.preferenceOptionCount(position); ++option)
            drawButton(context, kButton.moved({kFirstOptionLeft + option * kOptionPitch, rowTop}),
                       store.preferenceOptionText(position, option), option == chosen);
        rowTop += kRowPitch;
    }
}

CMouseEventResult SetupWindow::onMouseDown(CPoint where, CButtonState buttons)
{
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;

    const CPoint own = where - getViewSize().topLeft();
    // With 5 tabs in a width of 500, x = 250 gives tab 250 * 5 / 500 = 2. `std::max` prevents a
    // division by zero, and `std::clamp` keeps a click on the very edge within the tabs.
    if (own.y > 0 && own.y < tabHeight())
        currentTab_ = std::clamp(own.x * tabCount_ / std::max(getWidth(), 1), 0, tabCount_ - 1);
    else if (!showsCredits())
        chooseOption(own);
    else if (saveButton().contains(own))
        saved_ = saveDefaultBank(core_, *getFrame()) || saved_;
    setDirty();
    return kMouseEventHandled;
}

void SetupWindow::chooseOption(CPoint where)
{
    // The divisions round towards zero, so the first row and the first column reach further up and left.
    const int row = (where.y - tabHeight() - kFirstRowTop) / kRowPitch;
    // Options are 70 apart: x = 215 gives 65 / 70 = 0, so the gap after a button still belongs to
    // it.
    const int option = (where.x - kFirstOptionLeft) / kOptionPitch;
    const std::vector<int> rows = rowPreferences();
    SettingsStore& store = settingsStore();
    // The tests of `row` come first because they guard `rows[row]` at the end. A click outside the
    // options changes and reports nothing.
    if (row < 0 || row >= std::ssize(rows) || option < 0 || option >= store.preferenceOptionCount(rows[row]))
        return;

    // Stored before it is reported, so that the listener already finds the new choice in the
    // store.
    store.setPreference(store.preferenceName(rows[row]), option);
    reportValue();
}

} // namespace tonalith
