#pragma once

#include "editor/framework/CHighlightControl.h"
#include "editor/framework/nControlMouse.h"
#include "platform/gui/CKnob.h"

namespace tonalith {

/// A band's knob, which selects its band while the mouse is over it. The right button drags finely, and a
/// double click or Alt sets the default value.
class CEQKnob : public CKnob, public CHighlightControl, public nControlMouse {
public:
    /// `strip` has an image for each degree of a full turn, clockwise from straight up.
    CEQKnob(const CRect& size, CControlListener* listener, std::int32_t tag, int band, SharedBitmap strip);

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseEntered(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseExited(CPoint where, CButtonState buttons) override;
    void looseFocus() override;

    using CKnob::onWheel;
    bool onWheel(CPoint where, float distance, CButtonState buttons) override;

private:
    int band_;
    SharedBitmap strip_;
};

} // namespace tonalith
