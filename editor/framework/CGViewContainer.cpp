#include "editor/framework/CGViewContainer.h"

#include <utility>

namespace tonalith {

CGViewContainer::CGViewContainer(const CRect& size, SharedBitmap background, bool hidden)
    : CViewContainer(size, std::move(background))
{
    setVisible(!hidden);
}

void CGViewContainer::setHidden(bool hidden)
{
    setVisible(!hidden);
    setDirty(true);
}

void CGViewContainer::drawRect(CDrawContext& context, const CRect& updateRect)
{
    if (!isHidden())
        CViewContainer::drawRect(context, updateRect);
}

bool CGViewContainer::hitTest(CPoint where, CButtonState buttons) const
{
    return !isHidden() && CViewContainer::hitTest(where, buttons);
}

CMouseEventResult CGViewContainer::onMouseDown(CPoint where, CButtonState buttons)
{
    return isHidden() ? kMouseEventNotHandled : CViewContainer::onMouseDown(where, buttons);
}

CMouseEventResult CGViewContainer::onMouseMoved(CPoint where, CButtonState buttons)
{
    return isHidden() ? kMouseEventNotHandled : CViewContainer::onMouseMoved(where, buttons);
}

CMouseEventResult CGViewContainer::onMouseUp(CPoint where, CButtonState buttons)
{
    return isHidden() ? kMouseEventNotHandled : CViewContainer::onMouseUp(where, buttons);
}

bool CGViewContainer::onWheel(CPoint where, CMouseWheelAxis axis, float distance, CButtonState buttons)
{
    return !isHidden() && CViewContainer::onWheel(where, axis, distance, buttons);
}

nCGViewContainer::nCGViewContainer(const CRect& size, bool hidden)
    : CGViewContainer(size, nullptr, hidden), backgroundCopy_(std::make_shared<CDIB>(size))
{
    CGViewContainer::setBackground(backgroundCopy_);
}

bool nCGViewContainer::attached(CViewContainer& parent)
{
    // Before the children, which copy their own backgrounds from this one.
    grabParentBackground(getViewSize(), &parent, backgroundCopy_.get());
    return CGViewContainer::attached(parent);
}

} // namespace tonalith
