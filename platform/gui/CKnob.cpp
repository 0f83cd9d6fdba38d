#include "platform/gui/CKnob.h"

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace tonalith {

namespace {

constexpr float kSweepAngle = 1.5f * std::numbers::pi_v<float>;
constexpr float kSweepPixels = 200;
constexpr int kRimWidth = 3;
constexpr float kPointerWidth = 2;

} // namespace

CKnob::CKnob(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap background,
             SharedBitmap handle, CPoint offset)
    : CControl(size, listener, tag, std::move(background)), handle_(std::move(handle)), offset_(offset)
{
}

void CKnob::draw(CDrawContext& context)
{
    const int radius = std::min(getWidth(), getHeight()) / 2;
    drawBackground(context, offset_);
    if (handle_) {
        const CRect bounds = handle_->getBounds();
        const CPoint place = pointAtValue(radius - kRimWidth - std::max(bounds.width(), bounds.height()) / 2);
        handle_->draw(context, bounds.moved(place - bounds.centre()));
        return;
    }

    if (!getBackground() && !getTransparency()) {
        const CRect disc = CRect::fromSize(getViewSize().centre(), 0, 0).inset(-radius, -radius);
        context.setFillColor(kPanelRuleColour);
        context.fillRoundRect(disc, static_cast<float>(radius));
    }
    context.setFillColor(kPanelTextColour);
    context.fillStroke(std::array{getViewSize().centre(), pointAtValue(radius - kRimWidth)}, kPointerWidth);
}

CPoint CKnob::pointAtValue(int radius) const
{
    const float angle = (getBoundedValue() - 0.5f) * kSweepAngle;
    const auto reach = [radius](float share) {
        return static_cast<int>(std::lround(share * static_cast<float>(radius)));
    };
    return getViewSize().centre() + CPoint{reach(std::sin(angle)), -reach(std::cos(angle))};
}

float CKnob::valueTowards(CPoint where) const
{
    const CPoint arm = where - getViewSize().centre();
    return 0.5f + std::atan2(static_cast<float>(arm.x), static_cast<float>(-arm.y)) / kSweepAngle;
}

bool CKnob::isCircular() const
{
    const VSTGUIEditorInterface* editor = isAttached() ? getFrame()->getEditor() : nullptr;
    return editor && editor->getKnobMode() == kCircularMode;
}

CMouseEventResult CKnob::onMouseDown(CPoint where, CButtonState buttons)
{
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;
    if (checkDefaultValue(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;

    lastPoint_ = where;
    dragValue_ = getBoundedValue();
    beginEdit();
    return CKnob::onMouseMoved(where, buttons);
}

CMouseEventResult CKnob::onMouseMoved(CPoint where, CButtonState buttons)
{
    if (!isDragged(buttons))
        return kMouseEventNotHandled;

    const CPoint step = where - std::exchange(lastPoint_, where);
    const float sweep = (buttons & kShift) != 0 ? kSweepPixels * zoomFactor_ : kSweepPixels;
    const float wanted =
        isCircular() ? valueTowards(where) : dragValue_ + static_cast<float>(step.x - step.y) / sweep;
    const float value = std::clamp(wanted, 0.0f, 1.0f);
    if (std::exchange(dragValue_, value) != value)
        changeValue(value);
    return kMouseEventHandled;
}

CMouseEventResult CKnob::onMouseUp(CPoint /*where*/, CButtonState /*buttons*/)
{
    endEdit();
    return kMouseEventHandled;
}

bool CKnob::onWheel(CPoint where, float distance, CButtonState buttons)
{
    return turnByWheel(where, distance, buttons);
}

CAnimKnob::CAnimKnob(const CRect& size, CControlListener* listener, std::int32_t tag,
                     const SharedBitmap& background, CPoint offset)
    : CKnob(size, listener, tag, background), strip_(FilmStrip::filling(background, size, offset))
{
}

CAnimKnob::CAnimKnob(const CRect& size, CControlListener* listener, std::int32_t tag, int subPixmaps,
                     int heightOfOneImage, SharedBitmap background, CPoint offset)
    : CKnob(size, listener, tag, std::move(background)), strip_{subPixmaps, heightOfOneImage, offset}
{
}

void CAnimKnob::draw(CDrawContext& context)
{
    strip_.draw(context, getBackground(), getViewSize(), strip_.indexFor(getBoundedValue()));
}

} // namespace tonalith
