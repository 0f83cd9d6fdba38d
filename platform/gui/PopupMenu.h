#pragma once

#include "platform/gui/CMenuItem.h"
#include "platform/gui/Overlay.h"

#include <functional>
#include <optional>
#include <vector>

namespace tonalith {

/// A menu's entries, for the user to choose from by two clicks, by press, drag and release, or by the
/// keys. It lies below, above or beside the menu, and inside the frame. To fit there its rows get
/// closer, and if that is not enough it scrolls.
class PopupMenu : public Overlay {
public:
    /// Gets the chosen entry's index, or nothing. The popup has closed by then.
    using Finished = std::function<void(std::optional<int>)>;

    /// The arrow keys start from the entry `current`, which may be -1.
    PopupMenu(CFrame& frame, const CRect& menu, std::vector<CMenuItem> entries, int current,
              Finished finished);

    /// Where an entry is shown.
    CRect getEntryRect(int index) const;

    CRect getPaintedArea() const override;
    void draw(CDrawContext& context) override;
    void cancel() override { finish(std::nullopt); }
    void onMouseDown(CPoint where, CButtonState buttons) override;
    void onMouseMoved(CPoint where, CButtonState buttons) override;
    void onMouseUp(CPoint where) override;
    void onWheel(CPoint where, float distance) override;
    void onKey(const VstKeyCode& key) override;

private:
    static constexpr int kNone = -1;

    void layOutRows();
    int preferredWidth() const;
    CRect listArea() const;
    int count() const { return static_cast<int>(entries_.size()); }
    int entryAt(CPoint where) const;
    void drawEntry(CDrawContext& context, int index) const;

    void highlight(int index);

    /// Highlights the first entry that can be chosen after `from`, in `direction` and round the ends.
    void step(int from, int direction);
    void scrollTo(int offset);
    void finish(std::optional<int> chosen);

    CRect menu_;
    std::vector<CMenuItem> entries_;
    int current_;
    Finished finished_;
    std::vector<int> rowEdges_; ///< The top of each entry in the list, and the bottom of the last.
    CRect panel_;
    int scroll_ = 0;
    int highlighted_ = kNone;
    bool armed_ = false; ///< The mouse has acted since the press that opened the popup.
};

} // namespace tonalith
