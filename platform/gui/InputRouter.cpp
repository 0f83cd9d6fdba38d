/*
 * Translates window messages into calls on the open overlay, or on the frame and its views.
 * handle() takes each message and runs route() under busy_; a message that arrives while a handler
 * runs goes no further, though it may end the press. A press takes the mouse capture and sets
 * pressButton_, and dragging_ then says that a view is owed a release. Ending the press clears
 * pressButton_, after which finishDrag() pays that release once.
 */
#include "platform/gui/InputRouter.h"

#include "platform/gui/CFrame.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Mouse.h"
#include "platform/gui/Overlay.h"
#include "platform/gui/ScopedFlag.h"

#include <utility>

namespace tonalith {

namespace {

/// The buttons whose state comes with every message.
constexpr CButtonState kReportedButtons = kLButton | kMButton | kRButton;

constexpr std::pair<os::MouseButton, CButtonState> kButtons[] = {
    {os::MouseButton::left, kLButton},   {os::MouseButton::middle, kMButton},
    {os::MouseButton::right, kRButton},  {os::MouseButton::extra1, kButton4},
    {os::MouseButton::extra2, kButton5},
};

constexpr std::pair<os::Key, VirtualKey> kKeys[] = {
    {os::Key::backspace, kKeyBackspace}, {os::Key::tab, kKeyTab},    {os::Key::enter, kKeyReturn},
    {os::Key::escape, kKeyEscape},       {os::Key::del, kKeyDelete}, {os::Key::left, kKeyLeft},
    {os::Key::right, kKeyRight},         {os::Key::up, kKeyUp},      {os::Key::down, kKeyDown},
    {os::Key::home, kKeyHome},           {os::Key::end, kKeyEnd},
};

// A key that the table lacks gives To{}, which is no button bits or kKeyNone.
template <typename From, typename To, std::size_t N>
To translate(const std::pair<From, To> (&table)[N], From from)
{
    for (const auto& [key, value] : table) {
        if (key == from)
            return value;
    }
    return To{};
}

// The extra buttons are not among these bits, so press() and move() add the pressed button
// themselves.
CButtonState heldBits(const os::Message& message)
{
    return (message.held.left ? kLButton : 0) | (message.held.middle ? kMButton : 0) |
           (message.held.right ? kRButton : 0) | InputRouter::modifierBits(message.modifiers);
}

CPoint positionOf(const os::Message& message)
{
    return CPoint{message.position.x, message.position.y}.limited();
}

} // namespace

CButtonState InputRouter::modifierBits(os::Modifiers modifiers)
{
    return (modifiers.shift ? kShift : 0) | (modifiers.control ? kControl : 0) | (modifiers.alt ? kAlt : 0);
}

bool InputRouter::handle(const os::Message& message)
{
    // A captureLost ends nothing if the window holds the capture after all. A release that arrives
    // while a handler runs, say in a nested message loop, has to count here, because route() is
    // not reached.
    const bool pressIsOver = (message.type == os::MessageType::captureLost && !hasCapture()) ||
                             (busy_ && message.type == os::MessageType::mouseUp &&
                              translate(kButtons, message.button) == pressButton_);
    if (pressIsOver)
        cancelPress();
    if (pressIsOver || busy_)
        return pressIsOver;

    const ScopedFlag busy(busy_);
    const bool used = route(message);
    // A press that ended while the handler ran gets its release here, once the handler has
    // returned.
    finishDrag();
    return used;
}

bool InputRouter::route(const os::Message& message)
{
    switch (message.type) {
    case os::MessageType::mouseDown:
        press(message);
        return true;
    case os::MessageType::mouseMove:
        move(message);
        return true;
    case os::MessageType::mouseUp:
        release(message);
        return true;
    case os::MessageType::mouseLeave:
        // During a drag the view keeps its moves and its release, so leaving the window changes
        // nothing.
        if (!dragging_) {
            position_ = kNowhere;
            hover(nullptr);
        }
        return true;
    case os::MessageType::mouseWheel:
        // Dividing as float keeps parts of a notch: half of kWheelNotch gives 0.5.
        return turnWheel(positionOf(message), static_cast<float>(message.wheelDelta) / os::kWheelNotch,
                         heldBits(message));
    case os::MessageType::keyDown:
    case os::MessageType::character:
        return pressKey(message);
    case os::MessageType::focusLost:
        if (const auto overlay = frame_.getOverlay())
            overlay->onKeyboardLost();
        return false;
    default:
        return false;
    }
}

void InputRouter::track(const os::Message& message)
{
    position_ = positionOf(message);
    buttons_ = heldBits(message);
}

void InputRouter::press(const os::Message& message)
{
    const CButtonState button = translate(kButtons, message.button);
    // A second button during a drag is ignored, so the view gets no other press before its
    // release.
    if (dragging_ && button != pressButton_)
        return;

    // The same button cannot go down twice, so its release was lost.
    pressButton_ = 0;
    // Does nothing unless pressButton_ is 0. The view gets its release at kNowhere, as the point
    // of letting go is unknown.
    finishDrag();

    // Captured before the handler runs, so that a dialog that it opens takes the capture away.
    track(message);
    os::setMouseCapture(frame_.getWindow());
    pressButton_ = button;
    releasePoint_ = kNowhere;
    pressPoint_ = position_;
    // The system looks only at where the two presses lie, and a hand that went away and came back dragged.
    const bool followsADrag = std::exchange(pressStrayed_, false);
    const bool isDoubleClick = message.doubleClick && !followsADrag;

    // A double click on a menu's entry must not reset the knob that the first click uncovered.
    const auto overlay = frame_.getOverlay();
    const bool isUncovered = std::exchange(pressedOverlay_, overlay != nullptr) && !overlay;
    if (isDoubleClick && isUncovered)
        return;

    // A left double click with Shift held gives 2 | 16 | 1024 = 1042.
    const CButtonState buttons = buttons_ | button | (isDoubleClick ? kDoubleClick : 0);
    // Only kMouseEventHandled starts a drag. If the press ended while the view's handler ran,
    // dragging_ still becomes true here, and handle() then sends the release.
    if (overlay)
        overlay->onMouseDown(position_, buttons);
    else
        dragging_ = frame_.onMouseDown(position_, buttons) == kMouseEventHandled;
}

void InputRouter::move(const os::Message& message)
{
    // The button is up though no release came. The extra buttons are never reported as held, so
    // without kReportedButtons a drag with one of them would end at its first move.
    if ((pressButton_ & kReportedButtons & ~heldBits(message)) != 0) {
        cancelPress();
        // While busy_ is set cancelPress() leaves this to its caller, and the old drag has to end
        // before this move is passed on.
        finishDrag();
    }

    track(message);
    if (pressButton_ != 0 && hasStrayed(pressPoint_, position_))
        pressStrayed_ = true;
    if (dragging_) {
        frame_.onMouseMoved(position_, buttons_ | pressButton_);
    } else if (const auto overlay = frame_.getOverlay()) {
        overlay->onMouseMoved(position_, buttons_);
    } else {
        CView* view = frame_.getViewAt(position_, true);
        hover(view && view->getMouseEnabled() ? view : nullptr);
        frame_.onMouseMoved(position_, buttons_ & ~kAnyButton);
    }
}

void InputRouter::release(const os::Message& message)
{
    if (pressButton_ == 0 || translate(kButtons, message.button) != pressButton_)
        return;

    track(message);
    releasePoint_ = position_;
    cancelPress();
    // dragging_ is still true after cancelPress(), so a drag's release goes to its view through
    // finishDrag(), not to an overlay that opened meanwhile.
    if (const auto overlay = frame_.getOverlay(); overlay && !dragging_)
        overlay->onMouseUp(position_);
}

bool InputRouter::turnWheel(CPoint where, float distance, CButtonState buttons)
{
    if (const auto overlay = frame_.getOverlay()) {
        overlay->onWheel(where, distance);
        return true;
    }
    return frame_.onWheel(where, CMouseWheelAxis::vertical, distance, buttons);
}

bool InputRouter::pressKey(const os::Message& message)
{
    VstKeyCode key{.character = static_cast<std::int32_t>(message.character)};
    if (message.type == os::MessageType::keyDown) {
        key.virt = translate(kKeys, message.key);
        key.modifier = static_cast<std::uint8_t>(modifierBits(message.modifiers));

        // A key that types is followed by its character. Control with Alt is how some keyboards type.
        const bool isShortcut = key.character != 0 && message.modifiers.control && !message.modifiers.alt;
        // False leaves the key to the character message. Ctrl with a letter goes on from here; a
        // plain letter, or one with Ctrl and Alt, waits.
        if (key.virt == kKeyNone && !isShortcut)
            return false;
    }
    return frame_.onKeyDown(key) > 0;
}

void InputRouter::hover(CView* view)
{
    // The exchange comes first, so the stale mark is used up even when the view changes. With the
    // mark set, the same view is exited and entered again.
    if (!std::exchange(hoverIsStale_, false) && view == hovered_)
        return;

    const CButtonState modifiers = buttons_ & ~kAnyButton;
    if (CView* left = std::exchange(hovered_, view))
        left->onMouseExited(position_ - left->getParentOrigin(), modifiers);
    if (view)
        view->onMouseEntered(position_ - view->getParentOrigin(), modifiers);
}

void InputRouter::cancelPress()
{
    // pressButton_ is 0 before the capture goes, so a captureLost that this sets off finds no
    // press left to end.
    buttons_ &= ~std::exchange(pressButton_, 0);
    if (hasCapture())
        os::setMouseCapture(nullptr);
    // Outside a handler the release goes out at once, under busy_, so that messages arriving
    // during it are not routed.
    if (!busy_) {
        const ScopedFlag busy(busy_);
        finishDrag();
    }
}

void InputRouter::finishDrag()
{
    if (!dragging_ || pressButton_ != 0)
        return;
    // Cleared before the call, so that nothing run from onMouseUp() can send a second release.
    dragging_ = false;
    hoverIsStale_ = true;
    frame_.onMouseUp(releasePoint_, buttons_);
}

bool InputRouter::hasCapture() const
{
    // Without the null check, a frame that has no window would match a null mouseCapture().
    return frame_.getWindow() != nullptr && os::mouseCapture() == frame_.getWindow();
}

} // namespace tonalith
