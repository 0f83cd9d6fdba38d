/*
 * Children are kept in one list from bottom to top, so painting and idling walk it forwards while
 * hit testing walks it backwards. Mouse events arrive in the parent's coordinates and are shifted
 * once by this container's corner before a child sees them. A child that handles a press is
 * remembered, and moves and the release then go to it wherever the mouse is. Children leave
 * through discard(), which hands them to the frame while the container is attached and otherwise
 * destroys them at once.
 */
#include "platform/gui/CViewContainer.h"

#include "platform/gui/CControl.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"

#include <algorithm>

namespace tonalith {

namespace {

// A plain left press fails the first test, so the listener is not asked about ordinary clicks and
// drags. A view that is no control, or has no listener, gives false too.
bool listenerTakesPress(CView& view, CButtonState buttons)
{
    if ((buttons & (kRButton | kAnyModifier)) == 0)
        return false;
    auto* control = dynamic_cast<CControl*>(&view);
    CControlListener* listener = control ? control->getListener() : nullptr;
    return listener && listener->controlModifierClicked(*control, buttons);
}

} // namespace

CViewContainer::CViewContainer(const CRect& size, SharedBitmap background) : CView(size)
{
    CView::setBackground(std::move(background));
}

void CViewContainer::adopt(std::unique_ptr<CView> view)
{
    // The child is in the list before its attached() runs, so siblings that it adds there land
    // above it. The reference survives those additions, since only the pointers move when the
    // vector grows.
    CView& child = *children_.emplace_back(std::move(view));
    if (isAttached()) {
        child.attached(*this);
        child.invalidRect(child.getViewSize());
    }
}

bool CViewContainer::attached(CViewContainer& parent)
{
    if (!CView::attached(parent))
        return false;

    // Those that are added meanwhile are attached as they come.
    const int count = getNbViews();
    for (int i = 0; i < count; ++i) {
        // getView() gives null for an index past the end, which can occur when a child's
        // attached() removes views and so makes the list shorter than `count`.
        if (CView* child = getView(i))
            child->attached(*this);
    }
    return true;
}

void CViewContainer::removed()
{
    for (int i = 0; i < getNbViews(); ++i)
        children_[i]->removed();
    CView::removed();
}

void CViewContainer::removeView(CView& view)
{
    // A view that is not a direct child is left alone. One that is leaves the list before
    // discard() runs, so nothing called from there finds it among the children.
    const auto place =
        std::find_if(children_.begin(), children_.end(),
                     [&](const std::unique_ptr<CView>& child) { return child.get() == &view; });
    if (place == children_.end())
        return;
    std::vector<std::unique_ptr<CView>> views;
    views.push_back(std::move(*place));
    children_.erase(place);
    discard(std::move(views));
}

void CViewContainer::removeAll()
{
    discard(std::exchange(children_, {}));
}

void CViewContainer::discard(std::vector<std::unique_ptr<CView>> views)
{
    // Without a frame to retire them to, the views die with the parameter on return. `pressed_`
    // may point at one of them and is cleared first. When attached, it is the frame that ends the
    // press.
    if (!isAttached()) {
        pressed_ = nullptr;
        return;
    }
    for (const auto& view : views)
        view->invalidRect(view->getViewSize());
    getFrame()->retire(std::move(views));
}

CView* CViewContainer::getView(int index) const
{
    return index >= 0 && index < getNbViews() ? children_[index].get() : nullptr;
}

CView* CViewContainer::getViewAt(CPoint where, bool deep) const
{
    // The inner container gets `point`, since this container's own coordinates are its parent's.
    // With this one at (100, 50) and the inner one at (20, 10), (130, 65) becomes (30, 15) here
    // and (10, 5) there. An inner container with no child at the point is itself the answer.
    const CPoint point = toOwn(where);
    const std::vector<CView*> views = viewsAt(point);
    if (views.empty())
        return nullptr;
    CView* child = views.front();
    const CViewContainer* container = deep ? child->asContainer() : nullptr;
    CView* inner = container ? container->getViewAt(point, true) : nullptr;
    return inner ? inner : child;
}

std::vector<CView*> CViewContainer::viewsAt(CPoint where) const
{
    std::vector<CView*> views;
    for (int i = getNbViews() - 1; i >= 0; --i) {
        CView* child = children_[i].get();
        if (child->isVisible() && child->hitTest(where))
            views.push_back(child);
    }

    // A control in front may overlap the edge of what the claimant shows, but a container in front covers it.
    const auto cover =
        std::find_if(views.begin(), views.end(), [](CView* view) { return view->asContainer(); });
    // Only views in front of the topmost container are asked, and without a claimant the search
    // ends at `cover`. The rotation moves the claimant to the front and keeps the order of the
    // rest: A, B, C with C claiming becomes C, A, B.
    const auto claimant =
        std::find_if(views.begin(), cover, [&](const CView* view) { return view->claimsMouse(where); });
    if (claimant != cover)
        std::rotate(views.begin(), claimant, std::next(claimant));
    return views;
}

std::vector<CView*> CViewContainer::viewsUnderMouse(CPoint where) const
{
    std::vector<CView*> views = viewsAt(where);
    std::erase_if(views, [](const CView* view) { return !view->getMouseEnabled(); });
    return views;
}

void CViewContainer::draw(CDrawContext& context)
{
    drawRect(context, getViewSize());
}

void CViewContainer::drawRect(CDrawContext& context, const CRect& updateRect)
{
    // The clip is set in the parent's coordinates and the origin then moves to this corner, so
    // `area` comes back in the container's own coordinates, which are those of the children's
    // rectangles.
    const CDrawContext::Scope own(context, updateRect.intersection(getViewSize()), getViewSize().topLeft());
    const CRect area = context.getClipRect();
    if (area.isEmpty())
        return;

    drawBackgroundRect(context, area);
    for (int i = 0; i < getNbViews(); ++i) {
        CView& child = *children_[i];
        if (!child.isVisible() || !child.getViewSize().overlaps(area))
            continue;
        // This keeps a child from painting over its neighbours when it draws beyond its own
        // rectangle.
        const CDrawContext::Scope clipped(context, child.getViewSize());
        child.drawRect(context, area);
    }
}

void CViewContainer::drawBackgroundRect(CDrawContext& context, const CRect& updateRect)
{
    // The bitmap's origin is the container's corner, so a repaint that starts at (40, 20) must
    // also read the bitmap from (40, 20) to line up with what is already there.
    if (getBackground())
        getBackground()->draw(context, updateRect, updateRect.topLeft());
}

void CViewContainer::idleChildren()
{
    for (int i = 0; i < getNbViews(); ++i) {
        CView& child = *children_[i];
        if (!child.isVisible())
            continue;
        child.onIdle();
        if (CViewContainer* container = child.asContainer())
            container->idleChildren();
    }
}

void CViewContainer::invalidateDirtyChildren()
{
    for (int i = 0; i < getNbViews(); ++i) {
        // An invisible view too: it may just have been hidden.
        CView& child = *children_[i];
        if (child.isDirty()) {
            child.invalid();
            child.setDirty(false);
        }
        // Children of a hidden container keep their dirty flag until a later walk finds the
        // container visible.
        if (CViewContainer* container = child.asContainer(); container && child.isVisible())
            container->invalidateDirtyChildren();
    }
}

CMouseEventResult CViewContainer::onMouseDown(CPoint where, CButtonState buttons)
{
    const CPoint point = toOwn(where);
    for (CView* child : viewsUnderMouse(point)) {
        if (const CMouseEventResult result = offerPress(*child, point, buttons);
            result != kMouseEventNotHandled)
            return result;
    }
    return kMouseEventNotHandled;
}

CMouseEventResult CViewContainer::offerPress(CView& child, CPoint where, CButtonState buttons)
{
    if (listenerTakesPress(child, buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;

    const CMouseEventResult result = child.onMouseDown(where, buttons);
    // Only this result captures the mouse. A press that the listener took, or one whose handler
    // wants no further events, leaves `pressed_` as it was.
    if (result == kMouseEventHandled)
        pressed_ = &child;
    // Both refusals become one, so that the loop in onMouseDown() goes on to the next child.
    return result == kMouseEventNotImplemented ? kMouseEventNotHandled : result;
}

CMouseEventResult CViewContainer::onMouseMoved(CPoint where, CButtonState buttons)
{
    if (pressed_)
        return pressed_->onMouseMoved(toOwn(where), buttons);

    // Nothing was pressed here, so the buttons are masked out: a view under the pointer must not
    // take a drag that began elsewhere for its own.
    CView* child = getViewAt(where);
    return child && child->getMouseEnabled() ? child->onMouseMoved(toOwn(where), buttons & ~kAnyButton)
                                             : kMouseEventNotHandled;
}

CMouseEventResult CViewContainer::onMouseUp(CPoint where, CButtonState buttons)
{
    // Cleared before the child is called, so hasPressedView() is already false in whatever the
    // release sets off.
    CView* child = std::exchange(pressed_, nullptr);
    if (!child)
        return kMouseEventNotHandled;

    CViewContainer* container = child->asContainer();
    // A container that passes the release on clears its own `pressed_` in this call, which turns
    // the second one below into a no-op.
    const CMouseEventResult result = child->onMouseUp(toOwn(where), buttons);

    // A container that was hidden during the press passes nothing on, but its child is owed the release.
    if (container)
        container->CViewContainer::onMouseUp(kNowhere, buttons);
    return result;
}

bool CViewContainer::onWheel(CPoint where, float distance, CButtonState buttons)
{
    return onWheel(where, CMouseWheelAxis::vertical, distance, buttons);
}

bool CViewContainer::onWheel(CPoint where, CMouseWheelAxis axis, float distance, CButtonState buttons)
{
    const CPoint point = toOwn(where);
    // A mouse-disabled target gets no wheel itself, but it still decides whether views behind it
    // may.
    CView* target = getViewAt(where);
    if (!target)
        return false;
    if (target->getMouseEnabled() && target->onWheel(point, axis, distance, buttons))
        return true;

    // A label over a slider lets the wheel through. A page over the editor does not.
    if (target->asContainer())
        return false;
    const std::vector<CView*> behind = viewsUnderMouse(point);
    return std::any_of(behind.begin(), behind.end(), [&](CView* view) {
        return view != target && view->onWheel(point, axis, distance, buttons);
    });
}

} // namespace tonalith
