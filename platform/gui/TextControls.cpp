#include "platform/gui/TextControls.h"

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/EntryField.h"
#include "platform/gui/Theme.h"
#include "platform/gui/Truncation.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace tonalith {

namespace {

constexpr int kTextMargin = 2;

TextAlign alignmentOf(std::int32_t style)
{
    if ((style & kLeft) != 0)
        return TextAlign::left;
    return (style & kRight) != 0 ? TextAlign::right : TextAlign::centre;
}

std::optional<float> leadingNumber(std::string_view text)
{
    float number = 0;
    const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc{};
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

CParamDisplay::CParamDisplay(const CRect& size, SharedBitmap background, std::int32_t style)
    : CControl(size, nullptr, kNoTag, std::move(background)),
      fontColour_(kPanelTextColour),
      backColour_(kPanelColour),
      align_(alignmentOf(style)),
      style_(style)
{
}

void CParamDisplay::draw(CDrawContext& context)
{
    std::array<char, 48> digits{}; // Room for the largest float.
    const char* end =
        std::to_chars(digits.data(), &digits.back(), getValue(), std::chars_format::fixed, 2).ptr;
    drawText(context, std::string_view(digits.data(), end), getBackground());
}

void CParamDisplay::drawText(CDrawContext& context, std::string_view text, const SharedBitmap& background)
{
    if (background) {
        background->draw(context, getViewSize());
    } else if (!getTransparency()) {
        context.setFillColor(backColour_);
        context.fillRect(getViewSize());
    }
    context.setFontColor(fontColour_);
    context.drawString(text, getViewSize().inset(align_ == TextAlign::centre ? 0 : kTextMargin, 0), align_);
}

CTextLabel::CTextLabel(const CRect& size, std::string_view text, SharedBitmap background, std::int32_t style)
    : CParamDisplay(size, std::move(background), style), text_(truncatedUtf8(text, kMaxTextLength))
{
}

void CTextLabel::setText(std::string_view text)
{
    const std::string_view kept = truncatedUtf8(text, kMaxTextLength);
    if (kept == text_)
        return;
    text_ = kept;
    setDirty(true);
}

void CTextLabel::draw(CDrawContext& context)
{
    drawText(context, text_, getBackground());
}

CTextEdit::CTextEdit(const CRect& size, CControlListener* listener, std::int32_t tag, std::string_view text,
                     SharedBitmap background, std::int32_t style)
    : CTextLabel(size, text, std::move(background), style)
{
    setListener(listener);
    setTag(tag);
}

bool CTextEdit::takeReturnPressed()
{
    return std::exchange(returnPressed_, false);
}

CMouseEventResult CTextEdit::onMouseDown(CPoint /*where*/, CButtonState buttons)
{
    if ((buttons & kLButton) == 0 || entryOpen_ || !isAttached())
        return kMouseEventNotHandled;
    beginEdit();
    takeFocus();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void CTextEdit::takeFocus()
{
    if (entryOpen_ || !isAttached())
        return;
    CView::takeFocus();
    getFrame()->openOverlay(std::make_shared<EntryField>(
        *getFrame(), getViewSize().moved(getParentOrigin()), EditBuffer(getText(), kMaxTextLength),
        EntryField::Look{getFontColor(), getBackColor(), getHoriAlign()},
        [this](const std::optional<std::string>& typed) { finishEntry(typed); }));
    entryOpen_ = true;
    returnPressed_ = false;
}

void CTextEdit::finishEntry(const std::optional<std::string>& typed)
{
    if (typed)
        setText(*typed);
    returnPressed_ = typed.has_value();
    if (hasFocus())
        releaseFocus();
    else
        looseFocus();
}

void CTextEdit::looseFocus()
{
    if (!std::exchange(entryOpen_, false))
        return;
    getFrame()->closeOverlay();

    if (CControlListener* listener = CControl::getListener(); listener && returnPressed_) {
        if (const std::optional<float> number = leadingNumber(getText())) {
            value_ = *number;
            bounceValue();
        }
        listener->valueChanged(*this);
    }
    endEdit();
}

} // namespace tonalith
