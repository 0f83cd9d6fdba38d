#pragma once

#include "platform/gui/CView.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace tonalith {

/// A view that owns other views, of which later ones lie on top. Their coordinates, which are called
/// the container's own, start at its top-left corner.
class CViewContainer : public CView {
public:
    explicit CViewContainer(const CRect& size, SharedBitmap background = nullptr);

    /// Puts `view` on top. If this container is attached then so is the view, at once; otherwise it is
    /// attached with the container. A view may add others from within its attached().
    template <typename View>
    View& addView(std::unique_ptr<View> view)
    {
        View& added = *view;
        adopt(std::move(view));
        return added;
    }

    /// Destroys children, at once or when the event in progress ends. Before that the frame ends the
    /// press, the hover, the focus, the popup and the edit gestures that it has.
    void removeView(CView& view);
    void removeAll();

    /// The children from bottom to top. Valid until one is added or removed.
    std::span<const std::unique_ptr<CView>> getViews() const { return children_; }
    int getNbViews() const { return static_cast<int>(children_.size()); }

    /// Null when there is no such child.
    CView* getView(int index) const;

    /// The visible child that has the mouse at `where` (in the parent's coordinates), even a mouse-disabled
    /// one: the topmost, unless one behind it claims the point. With `deep`, a child that is a container is
    /// asked in turn.
    virtual CView* getViewAt(CPoint where, bool deep = false) const;

    /// Draws the background bitmap, if any. The context and `updateRect` are in the container's own
    /// coordinates.
    virtual void drawBackgroundRect(CDrawContext& context, const CRect& updateRect);

    void draw(CDrawContext& context) override;
    void drawRect(CDrawContext& context, const CRect& updateRect) override;

    /// Offers the press to the visible, mouse-enabled children under it, the one that has the mouse first and
    /// then the others from the top. With the right button or a modifier, a control's listener is asked
    /// before the control.
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;
    bool onWheel(CPoint where, float distance, CButtonState buttons) override;
    bool onWheel(CPoint where, CMouseWheelAxis axis, float distance, CButtonState buttons) override;

    bool attached(CViewContainer& parent) override;
    void removed() override;
    CViewContainer* asContainer() override { return this; }

protected:
    /// Whether a child handled a press and waits for its release.
    bool hasPressedView() const { return pressed_ != nullptr; }

    /// `where` is in the container's own coordinates.
    CMouseEventResult offerPress(CView& child, CPoint where, CButtonState buttons);

    /// These walk all the views below this one that can be seen.
    void idleChildren();
    void invalidateDirtyChildren();

private:
    void adopt(std::unique_ptr<CView> view);
    void discard(std::vector<std::unique_ptr<CView>> views);
    CPoint toOwn(CPoint where) const { return where - getViewSize().topLeft(); }

    /// The visible children at `where`, in the container's own coordinates: the one that has the mouse
    /// there, and then the others from the top.
    std::vector<CView*> viewsAt(CPoint where) const;

    /// Those of them that the mouse can reach.
    std::vector<CView*> viewsUnderMouse(CPoint where) const;

    std::vector<std::unique_ptr<CView>> children_;
    CView* pressed_ = nullptr;
};

} // namespace tonalith
