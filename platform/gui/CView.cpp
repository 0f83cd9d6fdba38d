#include "platform/gui/CView.h"

#include "platform/gui/CFrame.h"

#include <utility>

namespace tonalith {

CView::CView(const CRect& size) : size_(size.limited()), mouseableArea_(size_) {}

void CView::draw(CDrawContext& context)
{
    drawBackground(context);
}

void CView::drawRect(CDrawContext& context, const CRect& /*updateRect*/)
{
    draw(context);
}

void CView::drawBackground(CDrawContext& context, CPoint offset) const
{
    if (background_)
        background_->draw(context, size_, offset);
}

void CView::invalid()
{
    setDirty(false);
    invalidRect(size_);
}

void CView::invalidRect(const CRect& rect)
{
    if (parent_ && parent_->isVisible()) {
        const CRect& parentSize = parent_->getViewSize();
        parent_->invalidRect(rect.moved(parentSize.topLeft()).intersection(parentSize));
    }
}

CMouseEventResult CView::onMouseDown(CPoint /*where*/, CButtonState /*buttons*/)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseMoved(CPoint /*where*/, CButtonState /*buttons*/)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseUp(CPoint /*where*/, CButtonState /*buttons*/)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseEntered(CPoint /*where*/, CButtonState /*buttons*/)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseExited(CPoint /*where*/, CButtonState /*buttons*/)
{
    return kMouseEventNotImplemented;
}

bool CView::onWheel(CPoint /*where*/, float /*distance*/, CButtonState /*buttons*/)
{
    return false;
}

bool CView::onWheel(CPoint where, CMouseWheelAxis /*axis*/, float distance, CButtonState buttons)
{
    return onWheel(where, distance, buttons);
}

bool CView::hitTest(CPoint where, CButtonState /*buttons*/) const
{
    return mouseableArea_.touches(where);
}

void CView::takeFocus()
{
    if (frame_)
        frame_->setFocusView(this);
}

bool CView::hasFocus() const
{
    return frame_ && frame_->getFocusView() == this;
}

void CView::releaseFocus()
{
    if (hasFocus())
        frame_->setFocusView(nullptr);
}

bool CView::attached(CViewContainer& parent)
{
    if (isAttached())
        return false;
    parent_ = &parent;
    frame_ = parent.getFrame();
    return true;
}

void CView::removed()
{
    releaseFocus();
    parent_ = nullptr;
    frame_ = nullptr;
}

void CView::setViewSize(const CRect& size, bool invalidate)
{
    const CRect before = std::exchange(size_, size.limited());
    if (invalidate) {
        invalidRect(before);
        setDirty(true);
    }
}

CPoint CView::getParentOrigin() const
{
    CPoint origin;
    for (const CView* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        origin = origin + ancestor->size_.topLeft();
    return origin;
}

void CView::setBackground(SharedBitmap background)
{
    background_ = std::move(background);
    setDirty(true);
}

void CView::setVisible(bool visible)
{
    if (std::exchange(visible_, visible) != visible)
        setDirty(true);
}

void CView::setTransparency(bool transparent)
{
    if (std::exchange(transparent_, transparent) != transparent)
        setDirty(true);
}

} // namespace tonalith
