#include "platform/gui/Switches.h"

#include <algorithm>
#include <utility>

namespace tonalith {

namespace {

constexpr float kRockerRest = 0.5f;

} // namespace

PositionSwitch::PositionSwitch(const CRect& size, CControlListener* listener, std::int32_t tag,
                               SharedBitmap background, const FilmStrip& strip, int positions,
                               bool horizontal)
    : FilmStripControl(size, listener, tag, std::move(background), strip),
      positions_(std::max(positions > 0 ? positions : strip.count, 2)),
      horizontal_(horizontal)
{
}

float PositionSwitch::valueAt(CPoint where) const
{
    const CPoint inside = where - getViewSize().topLeft();
    const std::int64_t along = horizontal_ ? inside.x : inside.y;
    const int length = std::max(horizontal_ ? getWidth() : getHeight(), 1);
    const auto position = std::clamp<std::int64_t>(along * positions_ / length, 0, positions_ - 1);
    return static_cast<float>(position) / static_cast<float>(positions_ - 1);
}

CMouseEventResult PositionSwitch::onMouseDown(CPoint where, CButtonState buttons)
{
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;
    beginEdit();
    return onMouseMoved(where, buttons);
}

CMouseEventResult PositionSwitch::onMouseMoved(CPoint where, CButtonState buttons)
{
    if (!isDragged(buttons))
        return kMouseEventNotHandled;
    changeValue(valueAt(where));
    return kMouseEventHandled;
}

CMouseEventResult PositionSwitch::onMouseUp(CPoint /*where*/, CButtonState /*buttons*/)
{
    endEdit();
    return kMouseEventHandled;
}

CVerticalSwitch::CVerticalSwitch(const CRect& size, CControlListener* listener, std::int32_t tag,
                                 const SharedBitmap& background, CPoint offset)
    : PositionSwitch(size, listener, tag, background, FilmStrip::filling(background, size, offset), 0, false)
{
}

CVerticalSwitch::CVerticalSwitch(const CRect& size, CControlListener* listener, std::int32_t tag,
                                 int subPixmaps, int heightOfOneImage, int maxPositions,
                                 SharedBitmap background, CPoint offset)
    : PositionSwitch(size, listener, tag, std::move(background), {subPixmaps, heightOfOneImage, offset},
                     maxPositions, false)
{
}

CHorizontalSwitch::CHorizontalSwitch(const CRect& size, CControlListener* listener, std::int32_t tag,
                                     const SharedBitmap& background, CPoint offset)
    : PositionSwitch(size, listener, tag, background, FilmStrip::filling(background, size, offset, true), 0,
                     true)
{
}

CHorizontalSwitch::CHorizontalSwitch(const CRect& size, CControlListener* listener, std::int32_t tag,
                                     int subPixmaps, int sizeOfOneImage, int maxPositions,
                                     const SharedBitmap& background, CPoint offset)
    : PositionSwitch(
          size, listener, tag, background,
          {subPixmaps, sizeOfOneImage, offset, background && background->getWidth() > size.width()},
          maxPositions, true)
{
}

CRockerSwitch::CRockerSwitch(const CRect& size, CControlListener* listener, std::int32_t tag,
                             SharedBitmap background, CPoint offset, std::int32_t style)
    : CRockerSwitch(size, listener, tag, size.height(), std::move(background), offset, style)
{
}

CRockerSwitch::CRockerSwitch(const CRect& size, CControlListener* listener, std::int32_t tag,
                             int heightOfOneImage, SharedBitmap background, CPoint offset, std::int32_t style)
    : PositionSwitch(size, listener, tag, std::move(background), {3, heightOfOneImage, offset}, 2,
                     (style & kVertical) == 0)
{
    value_ = kRockerRest;
}

float CRockerSwitch::valueAt(CPoint where) const
{
    return getViewSize().touches(where) ? PositionSwitch::valueAt(where) : kRockerRest;
}

CMouseEventResult CRockerSwitch::onMouseUp(CPoint where, CButtonState buttons)
{
    changeValue(kRockerRest);
    return PositionSwitch::onMouseUp(where, buttons);
}

} // namespace tonalith
