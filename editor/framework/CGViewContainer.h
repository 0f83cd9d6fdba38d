#pragma once

#include "editor/framework/CDIB.h"
#include "editor/framework/iCGinterface.h"
#include "platform/gui/CViewContainer.h"

#include <memory>

namespace tonalith {

/// A container that can be hidden. It then draws nothing, and the mouse reaches the views behind it.
class CGViewContainer : public CViewContainer, public iCGinterface {
public:
    explicit CGViewContainer(const CRect& size, SharedBitmap background = nullptr, bool hidden = false);

    void setHidden(bool hidden);
    bool isHidden() const { return !isVisible(); }

    std::span<const std::unique_ptr<CView>> getViewList() const override { return getViews(); }

    void drawRect(CDrawContext& context, const CRect& updateRect) override;
    bool hitTest(CPoint where, CButtonState buttons = 0) const override;
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;

    using CViewContainer::onWheel;
    bool onWheel(CPoint where, CMouseWheelAxis axis, float distance, CButtonState buttons) override;
};

/// A container whose background is a copy of what its ancestors show behind it.
class nCGViewContainer : public CGViewContainer {
public:
    explicit nCGViewContainer(const CRect& size, bool hidden = false);

    bool attached(CViewContainer& parent) override;

private:
    std::shared_ptr<CDIB> backgroundCopy_;
};

} // namespace tonalith
