#pragma once

#include "platform/gui/Geometry.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Mouse.h"

namespace tonalith {

class CDrawContext;
class CFrame;

/// Lies over all the views of a frame, and takes its mouse and keys until it closes: a popup menu, an
/// entry field, a message. Nothing waits for it. It works in the frame's coordinates.
class Overlay {
public:
    explicit Overlay(CFrame& frame) : frame_(frame) {}
    virtual ~Overlay() = default;
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    /// All that it paints, with its shadow.
    virtual CRect getPaintedArea() const = 0;
    virtual void draw(CDrawContext& context) = 0;

    /// Closes it without a result, and tells whoever opened it.
    virtual void cancel() = 0;

    virtual void onMouseDown(CPoint /*where*/, CButtonState /*buttons*/) { cancel(); }
    virtual void onMouseMoved(CPoint /*where*/, CButtonState /*buttons*/) {}
    virtual void onMouseUp(CPoint /*where*/) {}
    virtual void onWheel(CPoint /*where*/, float /*distance*/) {}
    virtual void onKey(const VstKeyCode& /*key*/) { cancel(); }
    virtual void onKeyboardLost() { cancel(); }
    virtual void onIdle() {}

protected:
    CFrame& frame_;
};

} // namespace tonalith
