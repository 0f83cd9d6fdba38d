/*
 * Sends a press on a band button either to the button itself or to a companion that holds a second
 * value. `attached` creates the companion, `onMouseDown` chooses the target and remembers it,
 * `onMouseUp` releases that same target, and `draw` shows both values in one picture.
 */
#include "editor/framework/MovieButtons.h"

#include "platform/gui/CViewContainer.h"

#include <memory>
#include <utility>

namespace tonalith {

CMovieButton3::CMovieButton3(const CRect& size, CControlListener* listener, std::int32_t tag,
                             SharedBitmap background)
    : CMovieButton(size, listener, tag, std::move(background))
{
}

CMouseEventResult CMovieButton3::onMouseDown(CPoint where, CButtonState buttons)
{
    return buttons & kApple ? kMouseEventNotImplemented : CMovieButton::onMouseDown(where, buttons);
}

CBandButton::CBandButton(const CRect& size, CControlListener* listener, std::int32_t tag,
                         SharedBitmap background, int column, std::int32_t altTag)
    : CMovieButton3(size, listener, tag, std::move(background)), column_(column), altTag_(altTag)
{
}

void CBandButton::draw(CDrawContext& context)
{
    // A clear value adds 1 and a set companion adds 2, so a clear button with its companion on
    // uses row 3.
    const int row = (getValue() == 0 ? 1 : 0) + (typeButton_ && typeButton_->getValue() != 0 ? 2 : 0);
    drawBackground(context, {limitCoordinate(std::int64_t{column_} * getWidth()), row * getHeight()});
}

bool CBandButton::attached(CViewContainer& parent)
{
    if (CMovieButton3::attached(parent) && altTag_ > 0) {
        typeButton_ = &parent.addView(
            std::make_unique<CMovieButton>(getViewSize(), getListener(), altTag_, 0, nullptr));
        typeButton_->setTransparency(true);
        // The companion covers the same rectangle, so it must not take the mouse itself; this
        // button hands it the presses that are meant for it.
        typeButton_->setMouseEnabled(false);
    }
    return true;
}

CMouseEventResult CBandButton::onMouseDown(CPoint where, CButtonState buttons)
{
    // `kApple` is ruled out first, since such a press goes to the base class, which declines it.
    pressToCompanion_ = !(buttons & kApple) && isForCompanion(buttons);
    return pressToCompanion_ ? typeButton_->onMouseDown(where, buttons | kLButton)
                             : CMovieButton3::onMouseDown(where, buttons);
}

CMouseEventResult CBandButton::onMouseMoved(CPoint where, CButtonState buttons)
{
    return isForCompanion(buttons) ? typeButton_->onMouseMoved(where, buttons | kLButton)
                                   : CMovieButton3::onMouseMoved(where, buttons);
}

CMouseEventResult CBandButton::onMouseUp(CPoint where, CButtonState buttons)
{
    // Goes by the remembered press and not by `buttons`, because Control may be let go before the
    // mouse button. The exchange also clears the flag for the next press.
    return std::exchange(pressToCompanion_, false) ? typeButton_->onMouseUp(where, buttons)
                                                   : CMovieButton3::onMouseUp(where, buttons);
}

bool CBandButton::isForCompanion(CButtonState buttons) const
{
    return typeButton_ && (buttons & (kRButton | kControl));
}

} // namespace tonalith
