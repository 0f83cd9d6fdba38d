/*
 * Runs the root of the view tree: passes window messages to the input router, paints into picture_
 * and copies that to the window, and keeps track of focus, open edits and the overlay. Changes
 * only mark areas in dirtyRegion_, which redraw() paints on idle calls and paint messages. Calls
 * that may reach a listener hold an EventScope, since a listener may remove the very view whose
 * method is running. Removed views therefore wait in retired_ until the outermost scope ends.
 */
#include "platform/gui/CFrame.h"

#include "platform/gui/CDrawContext.h"
#include "platform/gui/MessagePopup.h"
#include "platform/gui/Overlay.h"
#include "platform/gui/ScopedFlag.h"
#include "platform/os/Input.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tonalith {

namespace {

constexpr std::string_view kWindowName = "TonalithFrame";

CRect frameBounds(int width, int height)
{
    return {0, 0, std::clamp(width, 0, CFrame::kMaxSide), std::clamp(height, 0, CFrame::kMaxSide)};
}

void growWindow(os::WindowHandle window, CPoint by)
{
    const os::Size size = os::windowSize(window);
    os::resizeWindow(window, {std::max(size.width + by.x, 0), std::max(size.height + by.y, 0)});
}

} // namespace

CFrame::EventScope::EventScope(CFrame& frame) : frame_(frame), keepAlive_(frame.weak_from_this().lock())
{
    ++frame_.eventDepth_;
}

CFrame::EventScope::~EventScope()
{
    // Done while the depth is still 1, so that scopes opened by the callbacks in here count as
    // nested and do not start the same work again.
    if (frame_.eventDepth_ == 1)
        frame_.destroyRetiredViews();
    --frame_.eventDepth_;
}

CFrame::CFrame(const CRect& size, void* parentWindow, VSTGUIEditorInterface* editor)
    : CViewContainer(frameBounds(size.width(), size.height())),
      editor_(editor),
      picture_(toSystem(getSize()).size())
{
    frame_ = this;
    if (parentWindow) {
        windowClass_.emplace(kWindowName);
        window_.emplace(*windowClass_, kWindowName, static_cast<os::WindowHandle>(parentWindow),
                        toSystem(getSize().moved(size.topLeft())), this);
    }
    CFrame::invalidRect(getSize());
}

CFrame::~CFrame()
{
    CFrame::close();
}

void CFrame::close()
{
    // Null when called from the destructor, where nothing can hold the frame any longer. Otherwise
    // it keeps the frame alive through the callbacks below.
    const auto keepAlive = weak_from_this().lock();
    // The order matters. Edits must end while editor_ is set, because endEdit() calls it without a
    // check; controls lose their listeners once closed_ is true; and closeOverlay() needs the
    // window to hand the keyboard back.
    removeAll();
    endOpenEdits();
    closeOverlay();
    closed_ = true;
    editor_ = nullptr;
    window_.reset();
}

bool CFrame::onMessage(const os::Message& message)
{
    const EventScope event(*this);
    if (message.type != os::MessageType::paint)
        return input_.handle(message);

    // Brings the picture up to date first. The area is then copied even if no view was dirty,
    // because the system asked for it.
    redraw();
    os::present(getWindow(), picture_, message.area);
    return true;
}

void CFrame::idle()
{
    const EventScope event(*this);
    idleChildren();
    if (overlay_)
        overlay_->onIdle();
    redraw();
}

void CFrame::redraw()
{
    if (redrawing_)
        return;
    const EventScope event(*this);
    const ScopedFlag redrawing(redrawing_);

    // Always before painting: a view's draw() may make it clean although only a part of it is painted.
    if (isDirty())
        invalid();
    invalidateDirtyChildren();

    // Taken out before painting, so that whatever a draw() marks goes into a new region and waits
    // for the next redraw.
    const DirtyRegion region = std::exchange(dirtyRegion_, {});
    for (const CRect& area : region.rects())
        paint(area);
}

void CFrame::paint(const CRect& area)
{
    CDrawContext context(picture_, font_);
    context.setClipRect(area);
    drawRect(context, area);
    // Last, so that the overlay lies above all views.
    if (overlay_ && overlay_->getPaintedArea().overlaps(area))
        overlay_->draw(context);
    os::present(getWindow(), picture_, toSystem(area));
}

void CFrame::drawBackgroundRect(CDrawContext& context, const CRect& updateRect)
{
    context.setFillColor(kBlackColour);
    context.fillRect(updateRect);
    CViewContainer::drawBackgroundRect(context, updateRect);
}

void CFrame::invalid()
{
    setDirty(false);
    invalidRect(getSize());
}

void CFrame::invalidRect(const CRect& rect)
{
    const CRect area = rect.intersection(getSize());
    dirtyRegion_.add(area);
    // Not while redrawing: the areas are either painted in that same pass or kept for the next
    // one.
    if (!redrawing_ && !area.isEmpty())
        os::invalidate(getWindow(), toSystem(area));
}

void CFrame::setSize(int width, int height)
{
    const CRect bounds = frameBounds(width, height);
    // Growing from 400 by 300 to 500 by 300 gives (100, 0), and that difference is applied to the
    // windows around this one.
    const CPoint growth = bounds.bottomRight() - getSize().bottomRight();
    if (growth == CPoint{})
        return;

    const EventScope event(*this);
    cancelOverlay();
    picture_ = os::Surface(toSystem(bounds).size());
    setViewSize(bounds, false);
    setMouseableArea(bounds);
    invalid();

    os::resizeWindow(getWindow(), picture_.size());
    os::WindowHandle parent = os::parentWindow(getWindow());
    // The direct parent always grows. Further ancestors grow only while they have a parent
    // themselves.
    do {
        growWindow(parent, growth);
        parent = os::parentWindow(parent);
    } while (os::parentWindow(parent));
}

void CFrame::setFocusView(CView* view)
{
    // Stored before the old view hears of its loss, so that it already finds its successor in
    // place.
    CView* previous = std::exchange(focusView_, view);
    if (!previous || previous == view)
        return;
    const EventScope event(*this);
    previous->looseFocus();

    // Losing the focus may finish an edit, whose own gesture takes the focus and gives it up again.
    if (!focusView_)
        focusView_ = view;
}

void CFrame::beginEdit(std::int32_t tag)
{
    if (!editor_)
        return;
    // A tag may stand here more than once, when two controls share it. endEdit() then takes out
    // one entry for each call.
    openEdits_.push_back(tag);
    editor_->beginEdit(tag);
}

void CFrame::endEdit(std::int32_t tag)
{
    const auto open = std::find(openEdits_.begin(), openEdits_.end(), tag);
    // An edit that endOpenEdits() has already closed is gone, so the control's own later call does
    // not reach the editor twice.
    if (open == openEdits_.end())
        return;
    openEdits_.erase(open);
    editor_->endEdit(tag);
}

void CFrame::endOpenEdits()
{
    // Starts from the front each time, since the editor may change the list during the call.
    while (!openEdits_.empty())
        endEdit(openEdits_.front());
}

void CFrame::showMessage(std::string_view text)
{
    openOverlay(std::make_shared<MessagePopup>(*this, text));
}

void CFrame::openOverlay(std::shared_ptr<Overlay> overlay)
{
    const EventScope event(*this);
    // Before the keyboard's owner is noted: closing an earlier overlay hands the keyboard back,
    // and the frame would otherwise remember its own window.
    cancelOverlay();
    keyboardOwner_ = os::keyboardFocus();
    if (window_)
        os::setKeyboardFocus(getWindow());
    overlay_ = std::move(overlay);
    invalidRect(overlay_->getPaintedArea());
}

void CFrame::closeOverlay()
{
    // Cleared first, so that a nested call finds nothing to close, while the local pointer keeps
    // the overlay alive to the end.
    const auto overlay = std::exchange(overlay_, nullptr);
    if (!overlay)
        return;
    invalidRect(overlay->getPaintedArea());
    // Gives the keyboard back only if the frame still has it, as the user may have gone to another
    // window. If the former owner no longer exists, the root window gets it.
    if (window_ && os::keyboardFocus() == getWindow())
        os::setKeyboardFocus(os::isWindow(keyboardOwner_) ? keyboardOwner_ : os::rootWindow(getWindow()));
}

void CFrame::cancelOverlay()
{
    if (const auto overlay = getOverlay())
        overlay->cancel();
}

void CFrame::cancelPress()
{
    const EventScope event(*this);
    input_.cancelPress();
}

bool CFrame::turnWheelAtPointer(float distance)
{
    const EventScope event(*this);
    const os::Point where = os::fromScreen(getWindow(), os::pointerPosition());
    return input_.turnWheel({where.x, where.y}, distance, InputRouter::modifierBits(os::heldModifiers()));
}

int CFrame::onKeyDown(const VstKeyCode& key)
{
    const EventScope event(*this);
    const auto overlay = getOverlay();
    if (!overlay || key.virt == kKeyTab)
        return 0;
    overlay->onKey(key);
    return 1;
}

int CFrame::onKeyUp(const VstKeyCode& key)
{
    // The same test as in onKeyDown(), so a key that the overlay takes does not leave its release
    // to others.
    return overlay_ && key.virt != kKeyTab ? 1 : 0;
}

CView* CFrame::getViewAt(CPoint where, bool deep) const
{
    if (modalView_ && !modalView_->hitTest(where))
        return nullptr;
    return CViewContainer::getViewAt(where, deep);
}

CMouseEventResult CFrame::onMouseDown(CPoint where, CButtonState buttons)
{
    const EventScope event(*this);
    if (!modalView_)
        return CViewContainer::onMouseDown(where, buttons);
    // A press beside the modal view reaches no view at all.
    return modalView_->hitTest(where, buttons) ? offerPress(*modalView_, where, buttons)
                                               : kMouseEventNotHandled;
}

CMouseEventResult CFrame::onMouseMoved(CPoint where, CButtonState buttons)
{
    const EventScope event(*this);
    return CViewContainer::onMouseMoved(where, buttons);
}

CMouseEventResult CFrame::onMouseUp(CPoint where, CButtonState buttons)
{
    const EventScope event(*this);
    return CViewContainer::onMouseUp(where, buttons);
}

bool CFrame::onWheel(CPoint where, CMouseWheelAxis axis, float distance, CButtonState buttons)
{
    const EventScope event(*this);
    // The wheel must not change a value in the middle of a drag.
    if (hasPressedView())
        return false;
    return modalView_ ? modalView_->onWheel(where, axis, distance, buttons)
                      : CViewContainer::onWheel(where, axis, distance, buttons);
}

void CFrame::retire(std::vector<std::unique_ptr<CView>> views)
{
    const EventScope event(*this);
    std::move(views.begin(), views.end(), std::back_inserter(retired_));
}

void CFrame::destroyRetiredViews()
{
    // The listeners that hear of the ending interactions may remove more views.
    std::size_t done = 0;
    // By index, because a callback may retire more views and so reallocate the vector. `done`
    // carries over between passes, so removed() is called once for each entry.
    while (done < retired_.size()) {
        endInteractions();
        for (; done < retired_.size(); ++done) {
            if (retired_[done].get() == modalView_)
                modalView_ = nullptr;
            retired_[done]->removed();
        }
        // Closes for the editor what the removed views left open. Its answer may retire further
        // views, which the outer loop picks up.
        endOpenEdits();
    }
    // Only now are the views destroyed, after the last callback that could still refer to them.
    retired_.clear();
}

// Ends press, hover, overlay and focus for the whole frame, also where they belong to views that
// stay, so that none of them still points to a view about to be destroyed.
void CFrame::endInteractions()
{
    input_.cancelPress();
    CViewContainer::onMouseUp(kNowhere, 0); // For a press that did not come through the window.
    input_.forgetHover();
    cancelOverlay();
    setFocusView(nullptr);
}

} // namespace tonalith
