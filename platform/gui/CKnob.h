#pragma once

#include "platform/gui/FilmStripControl.h"

#include <cstdint>

namespace tonalith {

/// Turns through 270 degrees. It draws its background, and its handle bitmap or else a pointer. In the
/// editor's linear knob mode, 200 pixels upwards or to the right sweep the range; in the circular mode
/// it points at the mouse. Control and a click set the default value.
class CKnob : public CControl {
public:
    CKnob(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap background = nullptr,
          SharedBitmap handle = nullptr, CPoint offset = {});

    /// How many times slower a linear drag is with Shift.
    void setZoomFactor(float factor) { zoomFactor_ = factor; }

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;

    using CControl::onWheel;
    bool onWheel(CPoint where, float distance, CButtonState buttons) override;

private:
    bool isCircular() const;
    float valueTowards(CPoint where) const;
    CPoint pointAtValue(int radius) const;

    SharedBitmap handle_;
    CPoint offset_;
    float zoomFactor_ = 10;
    CPoint lastPoint_;
    float dragValue_ = 0; ///< Apart from the value, which the listener may round to a step.
};

/// A knob that shows the image of a film strip that stands for its value.
class CAnimKnob : public CKnob {
public:
    CAnimKnob(const CRect& size, CControlListener* listener, std::int32_t tag, const SharedBitmap& background,
              CPoint offset = {});
    CAnimKnob(const CRect& size, CControlListener* listener, std::int32_t tag, int subPixmaps,
              int heightOfOneImage, SharedBitmap background, CPoint offset = {});

    void draw(CDrawContext& context) override;

private:
    FilmStrip strip_;
};

} // namespace tonalith
