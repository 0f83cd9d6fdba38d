#pragma once

#include "platform/gui/CColor.h"
#include "platform/gui/CControl.h"
#include "platform/gui/CFontDesc.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tonalith {

/// Shows its value with two decimals, over its background bitmap or else a plain box. The text is
/// centred, unless the style has kLeft or kRight.
class CParamDisplay : public CControl {
public:
    explicit CParamDisplay(const CRect& size, SharedBitmap background = nullptr, std::int32_t style = 0);

    void setFontColor(CColor colour) { fontColour_ = colour; }
    void setBackColor(CColor colour) { backColour_ = colour; }
    void setStyle(std::int32_t style) { style_ = style; }

    CColor getFontColor() const { return fontColour_; }
    CColor getBackColor() const { return backColour_; }
    TextAlign getHoriAlign() const { return align_; }
    std::int32_t getStyle() const { return style_; }

    void draw(CDrawContext& context) override;

protected:
    void drawText(CDrawContext& context, std::string_view text, const SharedBitmap& background);

private:
    CColor fontColour_;
    CColor backColour_;
    TextAlign align_;
    std::int32_t style_;
};

/// Shows a UTF-8 text.
class CTextLabel : public CParamDisplay {
public:
    /// In bytes. A longer text is cut between two characters.
    static constexpr std::size_t kMaxTextLength = 255;

    explicit CTextLabel(const CRect& size, std::string_view text = {}, SharedBitmap background = nullptr,
                        std::int32_t style = 0);

    /// Makes the label dirty if the text is a different one.
    void setText(std::string_view text);
    const std::string& getText() const { return text_; }

    void draw(CDrawContext& context) override;

private:
    std::string text_;
};

/// A label that a click lets the user type into, in the label's colours. Return keeps what was
/// typed. Escape, a click elsewhere and any other loss of the focus leave the text as it was.
class CTextEdit : public CTextLabel {
public:
    CTextEdit(const CRect& size, CControlListener* listener, std::int32_t tag, std::string_view text = {},
              SharedBitmap background = nullptr, std::int32_t style = 0);

    bool isEntryOpen() const { return entryOpen_; }

    /// Whether Return closed the entry field. True only once for each entry.
    bool takeReturnPressed();

    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;

    /// Opens the entry field, with the text selected. It begins no edit gesture.
    void takeFocus() override;

    /// Closes the entry field, if it is open, and then ends the edit gesture, if there is one. After
    /// Return it first reports to the listener given at construction (not an overridden getListener()),
    /// with the value that the text starts with, if it does start with a number.
    void looseFocus() override;

private:
    void finishEntry(const std::optional<std::string>& typed);

    bool entryOpen_ = false;
    bool returnPressed_ = false;
};

} // namespace tonalith
