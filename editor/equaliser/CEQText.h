#pragma once

#include "editor/framework/BitmapFont.h"
#include "editor/framework/CHighlightControl.h"
#include "editor/framework/nControlMouse.h"
#include "platform/gui/TextControls.h"

#include <optional>

namespace tonalith {

class VGEditor;
class nHighlightSheet;

/// A text in the pixel font. Given an editor, it is a parameter's value: a vertical drag or the wheel
/// changes it, Alt or Control sets the default, a double click opens the entry field, and Control with Shift
/// switches a frequency to note names and back.
class CEQText : public CTextEdit, public CHighlightControl, public nControlMouse {
public:
    enum class Style {
        plain,
        numberAndUnit, ///< In two colours, which are dimmed in a band sheet that is not selected.
        boxedNumber,
    };

    /// With either of the first two flags the text is not drawn, and takes no press and no wheel.
    enum HideFlag : int {
        kHidden = 1,
        kDisabled = 2,
        kShownOnHover = 4, ///< The mouse clears and sets kHidden as it comes and goes.
    };

    /// `editor` may be null. `band` is the band row that the text selects while the mouse is over it.
    CEQText(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap fontBitmap,
            VGEditor* editor = nullptr, Style style = Style::plain, std::optional<int> band = std::nullopt);

    void resetToDefault() { changeValueInGesture(getDefaultValue()); }
    void setHideFlags(int flags);

    /// Takes a bitmap of the text's size as its background, and shrinks to leave that bitmap's rim alone.
    void copyBackgroundInset(const CBitmap& bitmap, int dx, int dy);

    void setValue(float value) override;
    CControlListener* getListener() const override { return listener_; }

    void draw(CDrawContext& context) override;
    bool attached(CViewContainer& parent) override;
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseEntered(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseExited(CPoint where, CButtonState buttons) override;
    void looseFocus() override;

    using CTextEdit::onWheel;
    bool onWheel(CPoint where, float distance, CButtonState buttons) override;

private:
    bool isConcealed() const { return (hideFlags_ & (kHidden | kDisabled)) != 0; }
    bool isFrequency() const;
    void showValueText(bool asNote);
    void beginDrag(CPoint where, CButtonState buttons);
    /// Ends the hover. A text that shows on hover hides too, if `mayHide`.
    void leave(bool mayHide);
    void applyEntry();

    void drawPlainText();
    void drawNumberAndUnit();
    void drawBoxedNumber();
    CPoint centredCorner(int textWidth) const;

    /// Kept from the kit, which would report a typed text as a normalised value.
    CControlListener* listener_;
    VGEditor* editor_;
    Style textStyle_;
    std::optional<int> band_;
    BitmapFont font_;

    CDIB workImage_;
    CDIB plainBackground_;
    CDIB highlightBackground_;
    CPoint inset_;
    const nHighlightSheet* sheet_ = nullptr; ///< The parent, when it is one.

    bool noteMode_ = false;
    int hideFlags_ = 0;
    int lastY_ = 0;
};

} // namespace tonalith
