#pragma once

#include "platform/gui/CControl.h"

#include <cstdint>
#include <utility>

namespace tonalith {

/// A handle that travels across (kHorizontal) or else up and down. The value 0 is at the left or the
/// bottom, unless the style has kRight or kTop. A press on the handle grabs it, and one beside it fetches
/// it. Shift drags ten times slower, and Control and a click set the default value.
class CSlider : public CControl {
public:
    /// The handle's left or top edge travels from `minPos` to `maxPos`, in the parent's coordinates.
    CSlider(const CRect& size, CControlListener* listener, std::int32_t tag, int minPos, int maxPos,
            SharedBitmap handle, SharedBitmap background, CPoint offset = {},
            std::int32_t style = kHorizontal);

    /// The whole handle stays within `rangeHandle` pixels, from `offsetHandle` inside the slider.
    CSlider(const CRect& size, CControlListener* listener, std::int32_t tag, CPoint offsetHandle,
            int rangeHandle, SharedBitmap handle, SharedBitmap background, CPoint offset = {},
            std::int32_t style = kHorizontal);

    bool isHorizontal() const { return (style_ & kHorizontal) != 0; }
    CPoint getOffsetHandle() const { return offsetHandle_; }

    /// The handle bitmap's width and height. Without a bitmap the handle is a line across the slider.
    CPoint getHandleSize() const;

    /// How far the handle moves from one end to the other.
    int getTravel() const { return travel_; }

    /// Where the handle is drawn for the current value.
    CRect getHandleRect() const;

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;

    using CControl::onWheel;
    bool onWheel(CPoint where, float distance, CButtonState buttons) override;

private:
    int along(CPoint point) const { return isHorizontal() ? point.x : point.y; }
    bool growsBackwards() const;
    void dragBy(float pixels);

    SharedBitmap handle_;
    CPoint offset_;
    std::int32_t style_;
    CPoint offsetHandle_;
    int travel_ = 0;
    CPoint lastPoint_;
    float dragValue_ = 0; ///< Runs past the ends with the mouse, so that the handle stays under it.
};

/// A CSlider of one orientation, kHorizontal or kVertical, whatever its style says.
template <std::int32_t Orientation>
class OrientedSlider : public CSlider {
public:
    OrientedSlider(const CRect& size, CControlListener* listener, std::int32_t tag, int minPos, int maxPos,
                   SharedBitmap handle, SharedBitmap background, CPoint offset = {}, std::int32_t style = 0)
        : CSlider(size, listener, tag, minPos, maxPos, std::move(handle), std::move(background), offset,
                  oriented(style))
    {
    }

    OrientedSlider(const CRect& size, CControlListener* listener, std::int32_t tag, CPoint offsetHandle,
                   int rangeHandle, SharedBitmap handle, SharedBitmap background, CPoint offset = {},
                   std::int32_t style = 0)
        : CSlider(size, listener, tag, offsetHandle, rangeHandle, std::move(handle), std::move(background),
                  offset, oriented(style))
    {
    }

private:
    static std::int32_t oriented(std::int32_t style)
    {
        return (style & ~(kHorizontal | kVertical)) | Orientation;
    }
};

using CHorizontalSlider = OrientedSlider<kHorizontal>;
using CVerticalSlider = OrientedSlider<kVertical>;

} // namespace tonalith
