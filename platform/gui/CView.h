#pragma once

#include "platform/gui/CBitmap.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/Mouse.h"

namespace tonalith {

class CDrawContext;
class CFrame;
class CViewContainer;

/// A rectangle of the editor that draws itself and may answer the mouse. Its size, the points that it
/// is given and its drawing are all in its parent's coordinates. [window thread], as is the whole kit.
///
/// A view that is removed during an event, or whose frame is closed during one, stays alive and keeps
/// its parent and frame until that event ends. So a handler may carry on after calling its listener.
class CView {
public:
    explicit CView(const CRect& size);
    virtual ~CView() = default;
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    /// Draws the background bitmap. The context is clipped to the view.
    virtual void draw(CDrawContext& context);

    /// Draws at least `updateRect`: by default, everything.
    virtual void drawRect(CDrawContext& context, const CRect& updateRect);

    /// The frame's idle calls invalid() on each dirty view, and then makes it clean.
    virtual bool isDirty() const { return dirty_; }
    virtual void setDirty(bool dirty = true) { dirty_ = dirty; }

    /// Has the frame repaint the whole view, or `rect`, soon.
    virtual void invalid();
    virtual void invalidRect(const CRect& rect);

    /// Called by the frame's idle while the view can be seen.
    virtual void onIdle() {}

    virtual CMouseEventResult onMouseDown(CPoint where, CButtonState buttons);

    /// Carries mouse buttons only for the view that handled the press.
    virtual CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons);

    /// `buttons` are those still held. A press that is cut short, as by a lost capture, is released at
    /// kNowhere, so that it makes no click.
    virtual CMouseEventResult onMouseUp(CPoint where, CButtonState buttons);

    /// Sent to the view that the frame's getViewAt() finds, and never during a drag.
    virtual CMouseEventResult onMouseEntered(CPoint where, CButtonState buttons);
    virtual CMouseEventResult onMouseExited(CPoint where, CButtonState buttons);

    /// `distance` is in notches, positive away from the user. The axis form passes on to the short one.
    virtual bool onWheel(CPoint where, float distance, CButtonState buttons);
    virtual bool onWheel(CPoint where, CMouseWheelAxis axis, float distance, CButtonState buttons);

    /// Whether the point is in the mouseable area, edges included.
    virtual bool hitTest(CPoint where, CButtonState buttons = 0) const;

    /// Whether the mouse at that point of the mouseable area is this view's before it is the controls' in
    /// front: true where the view shows something there that they only overlap. Its press, hover and wheel
    /// then go to this view. No claim reaches past a container in front, such as a page over the view.
    virtual bool claimsMouse(CPoint /*where*/) const { return false; }

    /// Makes this the frame's focus view. A text edit opens its entry field, and a menu its popup.
    virtual void takeFocus();

    /// Called by the frame once this is no longer its focus view.
    virtual void looseFocus() {}

    /// Records the parent and its frame. A view that is embedded in another, and is no child of any
    /// container, is attached by its owner to the owner's parent. False when it was attached already.
    virtual bool attached(CViewContainer& parent);
    virtual void removed();

    bool isAttached() const { return frame_ != nullptr; }
    CViewContainer* getParentView() const { return parent_; }
    CFrame* getFrame() const { return frame_; }

    /// Whether this is the frame's focus view.
    bool hasFocus() const;

    /// Leaves the frame without a focus view, if this is the one.
    void releaseFocus();

    const CRect& getViewSize() const { return size_; }
    int getWidth() const { return size_.width(); }
    int getHeight() const { return size_.height(); }

    /// Leaves the mouseable area where it is. With `invalidate`, the old and the new place are repainted.
    virtual void setViewSize(const CRect& size, bool invalidate = true);

    virtual void setMouseableArea(const CRect& area) { mouseableArea_ = area.limited(); }

    /// Where the origin of the parent's coordinates lies in the frame.
    CPoint getParentOrigin() const;

    const SharedBitmap& getBackground() const { return background_; }
    virtual void setBackground(SharedBitmap background);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    /// A transparent view fills nothing with a plain colour. It still draws its bitmaps.
    bool getTransparency() const { return transparent_; }
    void setTransparency(bool transparent);

    bool getMouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }

    /// This view, when it is a container. Cheaper than a cast for the walks made at every idle.
    virtual CViewContainer* asContainer() { return nullptr; }

protected:
    /// Draws the background bitmap, if any, over the whole view from `offset`.
    void drawBackground(CDrawContext& context, CPoint offset = {}) const;

private:
    friend class CFrame;

    CRect size_;
    CRect mouseableArea_;
    SharedBitmap background_;
    CViewContainer* parent_ = nullptr;
    CFrame* frame_ = nullptr;
    bool dirty_ = false;
    bool visible_ = true;
    bool transparent_ = false;
    bool mouseEnabled_ = true;
};

} // namespace tonalith
