#include "editor/equaliser/CEQSlider.h"

#include "core/Tags.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/CViewContainer.h"
#include "platform/os/Clock.h"
#include "platform/os/Input.h"

#include <array>
#include <utility>

namespace tonalith {
namespace {

constexpr int kLabelWidth = 30;
constexpr int kLabelHeight = 11;

// From the corner of a horizontal slider's handle, and from its middle row.
constexpr int kLabelAfterHandle = 13;
constexpr int kLabelBeforeHandle = -28;
constexpr int kLabelAboveMiddle = 9;

/// The label's flags for each `LabelMode`, while the mouse is elsewhere.
constexpr std::array<int, 3> kRestingFlags{CEQText::kDisabled, CEQText::kShownOnHover | CEQText::kHidden, 0};

CRect labelAt(CPoint corner)
{
    return CRect::fromSize(corner, kLabelWidth, kLabelHeight);
}

bool holdsAlt(CButtonState buttons)
{
    return (buttons & kAlt) != 0;
}

/// Alt and the left button, in no double click, and with nothing that the editor or the text takes first.
bool isAltClick(CButtonState buttons)
{
    return holdsAlt(buttons) && (buttons & (kAnyButton | kControl | kApple | kDoubleClick)) == kLButton;
}

/// The value beside a slider's handle. To the user it is part of the slider, so Alt on it is Alt on the
/// slider, and an Alt-drag is a drag. An Alt-click still sets the default.
class SliderLabel final : public CEQText {
public:
    using CEQText::CEQText;

    bool wasAltClick() const { return altClick_; }

    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override
    {
        altClick_ = holdsAlt(buttons);
        if (!isAltClick(buttons))
            return CEQText::onMouseDown(where, buttons);

        // Without Alt the press begins a drag, which is a click until the mouse strays.
        const CMouseEventResult result = CEQText::onMouseDown(where, buttons & ~kAlt);
        altClickAt_ = result == kMouseEventHandled ? std::optional(where) : std::nullopt;
        return result;
    }

    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override
    {
        if (altClickAt_ && !hasStrayed(*altClickAt_, where))
            return kMouseEventHandled;
        altClickAt_.reset();
        return CEQText::onMouseMoved(where, buttons);
    }

    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override
    {
        // Inside the drag's gesture.
        if (std::exchange(altClickAt_, std::nullopt))
            resetToDefault();
        return CEQText::onMouseUp(where, buttons);
    }

    using CEQText::onWheel;
    bool onWheel(CPoint where, float distance, CButtonState buttons) override
    {
        altClick_ = holdsAlt(buttons);
        return CEQText::onWheel(where, distance, buttons);
    }

private:
    bool altClick_ = false;
    std::optional<CPoint> altClickAt_; ///< Where an Alt-click was pressed, until it becomes a drag.
};

} // namespace

bool wasAltOnSlider(const CControl& control)
{
    if (const auto* slider = dynamic_cast<const CEQSlider*>(&control))
        return slider->wasAltClick();
    const auto* label = dynamic_cast<const SliderLabel*>(&control);
    return label != nullptr && label->wasAltClick();
}

CEQSlider::CEQSlider(const CRect& size, CControlListener* listener, std::int32_t tag, CPoint handleOffset,
                     int rangeHandle, SharedBitmap handle, SharedBitmap background, CPoint offset,
                     std::int32_t style, SharedBitmap fontBitmap, VGEditor& editor)
    : CSlider(size, listener, tag, handleOffset, rangeHandle, std::move(handle), std::move(background),
              offset, style),
      unattachedLabel_(std::make_unique<SliderLabel>(labelAt(labelCorner()), listener, tag,
                                                     std::move(fontBitmap), &editor,
                                                     CEQText::Style::boxedNumber)),
      label_(*unattachedLabel_)
{
    setLabelMode(kLabelsOnHover);
}

void CEQSlider::setLabelMode(int mode)
{
    labelMode_ = mode;
    if (mode >= kLabelsOff && mode <= kLabelsOn)
        label_.setHideFlags(kRestingFlags[mode]);
}

void CEQSlider::setValue(float value)
{
    CSlider::setValue(value);
    const CRect place = labelAt(labelCorner());
    if (place != label_.getViewSize()) {
        label_.setViewSize(place);
        label_.setMouseableArea(place);
    }
}

CPoint CEQSlider::labelCorner() const
{
    const CPoint corner = getViewSize().topLeft();
    const float value = getBoundedValue();
    const auto travel = static_cast<float>(getTravel());

    if (isHorizontal()) {
        const int handleX = static_cast<int>(travel * value) + getOffsetHandle().x;
        const int side = value <= 0.5f ? kLabelAfterHandle : kLabelBeforeHandle;
        return corner + CPoint{handleX + side, getHandleSize().y / 2 - kLabelAboveMiddle};
    }

    // The label goes to the side away from the graph, and the output gain alone stands to the graph's right.
    const int top = static_cast<int>(travel * (1 - value) + getOffsetHandle().y - 1);
    return corner + CPoint{getTag() > kGain ? -kLabelWidth - 1 : getHandleSize().x + 1, top};
}

bool CEQSlider::attached(CViewContainer& parent)
{
    CSlider::attached(parent);
    if (unattachedLabel_)
        parent.addView(std::move(unattachedLabel_));
    return true;
}

CMouseEventResult CEQSlider::onMouseDown(CPoint where, CButtonState buttons)
{
    onMouseEntered(where, buttons);
    if ((buttons & kDoubleClick) != 0) {
        // Inside the first click's gesture, when that is still open.
        checkDefaultValue(kControl | kLButton);
        endHeldClick();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    endHeldClick();
    altClick_ = holdsAlt(buttons);
    const float before = getValue();
    const CMouseEventResult result = CSlider::onMouseDown(where, buttons);
    fetchedHandle_ = isEditing() && getValue() != before;
    pressedAt_ = where;
    return result;
}

CMouseEventResult CEQSlider::onMouseMoved(CPoint where, CButtonState buttons)
{
    // A drag that began with a fetch is no click that a second could make a double click.
    if (fetchedHandle_ && hasStrayed(pressedAt_, where))
        fetchedHandle_ = false;
    return CSlider::onMouseMoved(where, buttons);
}

bool CEQSlider::onWheel(CPoint where, float distance, CButtonState buttons)
{
    endHeldClick();
    altClick_ = holdsAlt(buttons);
    return CSlider::onWheel(where, distance, buttons);
}

CMouseEventResult CEQSlider::onMouseUp(CPoint where, CButtonState buttons)
{
    onMouseExited(where, buttons);
    if (std::exchange(fetchedHandle_, false) && isEditing() && hasMouseAt(where)) {
        clickHeldSince_ = os::tickCount();
        return kMouseEventHandled;
    }
    return CSlider::onMouseUp(where, buttons);
}

void CEQSlider::onIdle()
{
    if (clickHeldSince_ && os::tickCount() - *clickHeldSince_ >= os::doubleClickMilliseconds())
        endHeldClick();
}

void CEQSlider::endHeldClick()
{
    if (std::exchange(clickHeldSince_, std::nullopt))
        endEdit();
}

CMouseEventResult CEQSlider::onMouseEntered(CPoint /*where*/, CButtonState /*buttons*/)
{
    if (labelMode_ == kLabelsOnHover)
        label_.setHideFlags(CEQText::kShownOnHover);
    return kMouseEventHandled;
}

CMouseEventResult CEQSlider::onMouseExited(CPoint where, CButtonState /*buttons*/)
{
    // A press on the label is no second click on the slider.
    if (viewAt(where) != this)
        endHeldClick();
    if (labelMode_ == kLabelsOnHover && !hasMouseAt(where))
        label_.setHideFlags(kRestingFlags[kLabelsOnHover]);
    return kMouseEventHandled;
}

const CView* CEQSlider::viewAt(CPoint where) const
{
    // Not merely inside the rectangle: a view behind may claim a point of its edge.
    const CFrame* const frame = getFrame();
    return frame ? frame->getViewAt(where + getParentOrigin(), true) : nullptr;
}

bool CEQSlider::hasMouseAt(CPoint where) const
{
    const CView* const view = viewAt(where);
    return view == this || view == &label_;
}

} // namespace tonalith
