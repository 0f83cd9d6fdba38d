#pragma once

#include "platform/gui/Geometry.h"
#include "platform/gui/Mouse.h"
#include "platform/os/Message.h"

namespace tonalith {

class CFrame;
class CView;

/// Turns the input of a frame's window into calls on its overlay or its views. However the system's
/// messages are ordered or lost, a handled press gets exactly one release, and no other press before it.
class InputRouter {
public:
    explicit InputRouter(CFrame& frame) : frame_(frame) {}

    /// False for a message that is no input, or that nothing used.
    bool handle(const os::Message& message);

    /// A turn of the wheel by `distance` notches, at a point of the frame.
    bool turnWheel(CPoint where, float distance, CButtonState buttons);

    /// Cuts the press short: now, or when the running handler returns.
    void cancelPress();

    void forgetHover() { hovered_ = nullptr; }

    static CButtonState modifierBits(os::Modifiers modifiers);

private:
    bool route(const os::Message& message);
    void track(const os::Message& message);
    void press(const os::Message& message);
    void move(const os::Message& message);
    void release(const os::Message& message);
    bool pressKey(const os::Message& message);
    void hover(CView* view);
    void finishDrag();
    bool hasCapture() const;

    CFrame& frame_;
    CPoint position_;
    CPoint releasePoint_; ///< kNowhere, unless the user has let go of the last press.
    CPoint pressPoint_;
    bool pressStrayed_ = false; ///< The last press became a drag, so the next is no double click.
    CButtonState buttons_ = 0;
    CButtonState pressButton_ = 0; ///< The button that holds the capture.
    bool dragging_ = false;        ///< A view waits for the release.
    bool busy_ = false;            ///< A handler is running, and may be running a message loop.
    bool pressedOverlay_ = false;  ///< The last press went to an overlay.
    CView* hovered_ = nullptr;
    bool hoverIsStale_ = false; ///< Controls drop their hover look at a release, so they are entered anew.
};

} // namespace tonalith
