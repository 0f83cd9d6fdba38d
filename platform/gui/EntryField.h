#pragma once

#include "platform/gui/CColor.h"
#include "platform/gui/CFontDesc.h"
#include "platform/gui/EditBuffer.h"
#include "platform/gui/Overlay.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tonalith {

/// One line of text being typed, over the control that it belongs to.
class EntryField : public Overlay {
public:
    struct Look {
        CColor textColour;
        CColor backColour;
        TextAlign align;
    };

    /// Gets the text after Return, and otherwise nothing. The field has closed by then.
    using Finished = std::function<void(const std::optional<std::string>&)>;

    /// The field grows beyond `place` where that is too small to type in.
    EntryField(CFrame& frame, const CRect& place, EditBuffer buffer, const Look& look, Finished finished);

    CRect getPaintedArea() const override { return box_; }
    void draw(CDrawContext& context) override;
    void cancel() override { finish(std::nullopt); }
    void onMouseDown(CPoint where, CButtonState buttons) override;
    void onMouseMoved(CPoint where, CButtonState buttons) override;
    void onMouseUp(CPoint /*where*/) override { selecting_ = false; }
    void onKey(const VstKeyCode& key) override;
    void onIdle() override;

private:
    void finish(const std::optional<std::string>& typed);
    void edit(const VstKeyCode& key);

    /// Scrolls to the caret, shows it and repaints.
    void refresh();

    CRect textArea() const;
    int widthUpTo(std::size_t position) const;
    std::size_t positionAt(int x) const;

    CRect box_;
    EditBuffer buffer_;
    Look look_;
    Finished finished_;
    int textLeft_;
    bool selecting_ = false;
    bool caretShown_ = true;
    std::uint32_t blinkStart_ = 0;
};

} // namespace tonalith
