#pragma once

#include "editor/framework/CGViewContainer.h"
#include "editor/framework/iControl.h"

#include <cstdint>
#include <optional>

namespace tonalith {

/// A container that is shown while its tag's value is its page number. The value starts as 0.
class nPage : public CGViewContainer, public iControl {
public:
    nPage(const CRect& size, SharedBitmap background, std::int32_t tag, int pageNumber);

    void setValue(float value) override;

    using CGViewContainer::getViewSize;
    void setDirty(bool dirty = true) override { CGViewContainer::setDirty(dirty); }
    void setViewSize(const CRect& size, bool invalidate = true) override;
    void setMouseableArea(const CRect& area) override { CGViewContainer::setMouseableArea(area); }
    void setBackground(SharedBitmap background) override;

private:
    int pageNumber_;
};

/// A page that any press which no child takes drags around inside the frame.
class nDraggablePage : public nPage {
public:
    using nPage::nPage;

    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;

private:
    void moveBy(CPoint distance);

    std::optional<CPoint> lastDragPoint_;
};

/// An unseen hot spot that reports the value `val` when a press on it is released on it.
class nPageSelect : public CControl {
public:
    nPageSelect(const CRect& size, CControlListener* listener, std::int32_t tag, int val);

    void draw(CDrawContext& /*context*/) override {}
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;

private:
    void follow(CPoint where);

    int val_;
    float oldValue_ = 0;
};

/// One band's column of controls, which is lit while its tag's value is that band. It is never hidden.
class nHighlightSheet : public nPage {
public:
    /// `highlight` holds the lit look of all the sheets side by side, and this one is column `num`.
    nHighlightSheet(const CRect& size, std::int32_t tag, int num, int band, SharedBitmap highlight);

    bool isSelected() const { return getValue() == static_cast<float>(band_); }

    /// Copies what the lit sheet shows behind one of its children into `into`.
    void grabHighlight(const CView& child, CDIB& into) const;

    void setValue(float value) override;
    bool attached(CViewContainer& parent) override;
    void drawBackgroundRect(CDrawContext& context, const CRect& updateRect) override;

    /// The first child stands for the parts of the sheet that no child covers.
    CView* getViewAt(CPoint where, bool deep = false) const override;

private:
    CPoint highlightOrigin() const;

    int num_;
    int band_;
    CDIB sheetBackground_;
    SharedBitmap highlight_;
};

} // namespace tonalith
