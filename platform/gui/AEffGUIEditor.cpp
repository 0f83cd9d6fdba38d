/*
 * Connects a host's editor calls to a frame of the kit: keys, wheel, idle time and repaints go to
 * the frame, and edit gestures go to the effect. With no frame, input counts as unused and drawing
 * does nothing. The size is kept apart from the frame, so it can be asked for before opening.
 */
#include "platform/gui/AEffGUIEditor.h"

#include "platform/effect/AudioEffect.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/ScopedFlag.h"

#include <algorithm>
#include <utility>

namespace tonalith {

AEffGUIEditor::AEffGUIEditor(AudioEffect& effect) : AEffEditor(effect) {}

AEffGUIEditor::~AEffGUIEditor()
{
    setFrame(nullptr);
}

void AEffGUIEditor::setFrame(std::shared_ptr<CFrame> frame)
{
    // The member is emptied first, so whatever close() sets off finds no frame here, while the
    // local pointer keeps the old one alive until it has closed.
    if (const auto previous = std::exchange(frame_, nullptr))
        previous->close();
    frame_ = std::move(frame);
}

void AEffGUIEditor::close()
{
    setFrame(nullptr);
    AEffEditor::close();
}

void AEffGUIEditor::idle()
{
    // During doIdleStuff() the frame is left out, because that method runs the frame's idle
    // itself. Otherwise it would run twice a round.
    if (frame_ && !inIdleStuff_)
        frame_->idle();
}

void AEffGUIEditor::doIdleStuff()
{
    if (inIdleStuff_)
        return;
    const ScopedFlag inIdleStuff(inIdleStuff_);
    idle();
    // Looked at afresh, since a subclass's idle() may have closed the editor.
    if (frame_)
        frame_->idle();
}

std::optional<ERect> AEffGUIEditor::getRect() const
{
    return ERect{.bottom = height_.load(), .right = width_.load()};
}

void AEffGUIEditor::setRect(int width, int height)
{
    // Clamped before narrowing: 40000 cast straight to 16 bits would become -25536.
    width_ = static_cast<std::int16_t>(std::clamp(width, 0, CFrame::kMaxSide));
    height_ = static_cast<std::int16_t>(std::clamp(height, 0, CFrame::kMaxSide));
}

bool AEffGUIEditor::onKeyDown(const VstKeyCode& key)
{
    return frame_ && frame_->onKeyDown(key) > 0;
}

bool AEffGUIEditor::onKeyUp(const VstKeyCode& key)
{
    return frame_ && frame_->onKeyUp(key) > 0;
}

bool AEffGUIEditor::onWheel(float distance)
{
    return frame_ && frame_->turnWheelAtPointer(distance);
}

void AEffGUIEditor::draw(const ERect& rect)
{
    if (!frame_)
        return;
    frame_->invalidRect({rect.left, rect.top, rect.right, rect.bottom});
    frame_->redraw();
}

void AEffGUIEditor::beginEdit(std::int32_t tag)
{
    effect_.beginEdit(tag);
}

void AEffGUIEditor::endEdit(std::int32_t tag)
{
    effect_.endEdit(tag);
}

} // namespace tonalith
