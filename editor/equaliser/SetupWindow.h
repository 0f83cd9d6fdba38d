#pragma once

#include "editor/framework/nControl.h"

#include <vector>

namespace tonalith {

class Plug;

/// The settings panel: tabs with a row of option buttons for each preference, and a last tab that saves the
/// default bank. It draws what the settings store holds. A click changes that, and is then reported under
/// kGUIPrefsChange.
class SetupWindow : public nControl {
public:
    SetupWindow(const CRect& size, CControlListener* listener, const Plug& core);

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;

private:
    int tabWidth() const { return getWidth() / tabCount_; }
    int tabHeight() const;
    bool showsCredits() const { return currentTab_ == tabCount_ - 1; }
    /// The positions in the store of the preferences on the current tab.
    std::vector<int> rowPreferences() const;
    CRect saveButton() const;

    // These work in the panel's own coordinates.
    void drawTabs(CDrawContext& context) const;
    void drawCredits(CDrawContext& context) const;
    void drawPreferences(CDrawContext& context) const;
    void chooseOption(CPoint where);

    const Plug& core_;
    int tabCount_;
    int currentTab_ = 0;
    bool saved_ = false;
};

} // namespace tonalith
