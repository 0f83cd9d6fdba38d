#include "platform/gui/CSlider.h"

#include "platform/gui/CDrawContext.h"
#include "platform/gui/Theme.h"

#include <algorithm>
#include <utility>

namespace tonalith {

namespace {

constexpr float kFineDragFactor = 0.1f;

} // namespace

CSlider::CSlider(const CRect& size, CControlListener* listener, std::int32_t tag, int minPos, int maxPos,
                 SharedBitmap handle, SharedBitmap background, CPoint offset, std::int32_t style)
    : CSlider(size, listener, tag, CPoint{}, 0, std::move(handle), std::move(background), offset, style)
{
    const CPoint start = CPoint{minPos, minPos} - size.topLeft();
    offsetHandle_ = isHorizontal() ? CPoint{start.x, 0} : CPoint{0, start.y};
    travel_ = std::max(limitCoordinate(std::int64_t{maxPos} - minPos), 0);
}

CSlider::CSlider(const CRect& size, CControlListener* listener, std::int32_t tag, CPoint offsetHandle,
                 int rangeHandle, SharedBitmap handle, SharedBitmap background, CPoint offset,
                 std::int32_t style)
    : CControl(size, listener, tag, std::move(background)),
      handle_(std::move(handle)),
      offset_(offset),
      style_(style),
      offsetHandle_(offsetHandle.limited())
{
    travel_ = std::max(limitCoordinate(rangeHandle) - along(getHandleSize()), 0);
}

CPoint CSlider::getHandleSize() const
{
    if (handle_)
        return handle_->getBounds().bottomRight();
    return isHorizontal() ? CPoint{1, getHeight()} : CPoint{getWidth(), 1};
}

bool CSlider::growsBackwards() const
{
    return isHorizontal() ? (style_ & kRight) != 0 : (style_ & kTop) == 0;
}

CRect CSlider::getHandleRect() const
{
    const float share = growsBackwards() ? 1 - getBoundedValue() : getBoundedValue();
    const auto distance = static_cast<int>(share * static_cast<float>(travel_));
    const CPoint start = getViewSize().topLeft() + offsetHandle_;
    const CPoint size = getHandleSize();
    return CRect::fromSize(start + (isHorizontal() ? CPoint{distance, 0} : CPoint{0, distance}), size.x,
                           size.y);
}

void CSlider::draw(CDrawContext& context)
{
    drawBackground(context, offset_);
    if (handle_) {
        handle_->draw(context, getHandleRect());
    } else {
        context.setFillColor(kAccentColour);
        context.fillRect(getHandleRect());
    }
}

CMouseEventResult CSlider::onMouseDown(CPoint where, CButtonState buttons)
{
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;
    if (checkDefaultValue(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;

    lastPoint_ = where;
    dragValue_ = getBoundedValue();
    beginEdit();

    const CRect handle = getHandleRect();
    const bool isOnHandle =
        along(where) >= along(handle.topLeft()) && along(where) <= along(handle.bottomRight());
    if (!isOnHandle && (buttons & kShift) == 0)
        dragBy(static_cast<float>(along(where - handle.centre())));
    return kMouseEventHandled;
}

CMouseEventResult CSlider::onMouseMoved(CPoint where, CButtonState buttons)
{
    if (!isDragged(buttons))
        return kMouseEventNotHandled;
    const auto pixels = static_cast<float>(along(where - std::exchange(lastPoint_, where)));
    dragBy((buttons & kShift) != 0 ? pixels * kFineDragFactor : pixels);
    return kMouseEventHandled;
}

void CSlider::dragBy(float pixels)
{
    if (pixels == 0 || travel_ == 0)
        return;
    dragValue_ += (growsBackwards() ? -pixels : pixels) / static_cast<float>(travel_);
    changeValue(std::clamp(dragValue_, 0.0f, 1.0f));
}

CMouseEventResult CSlider::onMouseUp(CPoint /*where*/, CButtonState /*buttons*/)
{
    endEdit();
    return kMouseEventHandled;
}

bool CSlider::onWheel(CPoint where, float distance, CButtonState buttons)
{
    return turnByWheel(where, distance, buttons);
}

} // namespace tonalith
