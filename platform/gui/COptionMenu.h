#pragma once

#include "platform/gui/CMenuItem.h"
#include "platform/gui/TextControls.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tonalith {

/// Menu styles: the popup checks the current entry, or (which wins) shows each entry's own check.
inline constexpr std::int32_t kCheckStyle = 0x400;
inline constexpr std::int32_t kMultipleCheckStyle = 0x001;

/// Shows its current entry, and a popup of all of them when pressed. Its value is the current entry's
/// index, separators counted. Every choice is reported, also of the current entry; a cancelled popup
/// reports nothing. While the popup is open the menu is the focus view, inside an edit gesture.
class COptionMenu : public CParamDisplay {
public:
    COptionMenu(const CRect& size, CControlListener* listener, std::int32_t tag,
                SharedBitmap background = nullptr, SharedBitmap backgroundWhenOpen = nullptr,
                std::int32_t style = 0);

    /// Appends an entry. The title "-" makes a separator.
    void addEntry(std::string_view title);

    /// Keeps the value, so that the same index is current after a refill.
    void removeAllEntries();

    int getNbEntries() const { return static_cast<int>(entries_.size()); }

    /// Null when there is no such entry.
    const CMenuItem* getEntry(int index) const;
    const CMenuItem* getCurrent() const { return getEntry(getCurrentIndex()); }

    /// -1 when the value names no entry.
    int getCurrentIndex() const;

    void checkEntry(int index, bool checked);
    void checkEntryAlone(int index);

    bool isPopupOpen() const { return popupOpen_; }

    void draw(CDrawContext& context) override;

    /// The left button, the right one or kApple open the popup.
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;

    /// Opens the popup and returns at once.
    void takeFocus() override;
    void looseFocus() override;

private:
    std::vector<CMenuItem> entriesAsShown() const;
    void finishPopup(std::optional<int> chosen);

    std::vector<CMenuItem> entries_;
    SharedBitmap backgroundWhenOpen_;
    bool popupOpen_ = false;
};

} // namespace tonalith
