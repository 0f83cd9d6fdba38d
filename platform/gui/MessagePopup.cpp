/*
 * Shows one line of text with a warning sign and an OK button on a panel in the middle of the
 * frame. The constructor shortens the text and fixes the panel's place once, and draw() lays out
 * the rest from panel_. A single click or a key ends in cancel(), which has the frame close the
 * overlay.
 */
#include "platform/gui/MessagePopup.h"

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/Theme.h"
#include "platform/gui/Truncation.h"

namespace tonalith {

namespace {

constexpr int kHeight = 44;
constexpr int kMargin = 14;
constexpr int kSignSize = 16;
constexpr int kButtonWidth = 44;
constexpr int kButtonHeight = 20;
constexpr float kButtonRadius = 3;
constexpr int kTextIndent = kMargin + kSignSize + 10;
// The indent is 14 + 16 + 10 = 40, so this is 40 + 14 + 44 + 14 = 112.
constexpr int kWidthWithoutText = kTextIndent + kMargin + kButtonWidth + kMargin;
constexpr std::size_t kMaxShownBytes = 400;

std::string fitted(std::string_view text, const CFontDesc& font, int width)
{
    // The cut to kMaxShownBytes comes first, so that a huge text is not measured whole.
    return shortenedToFit(truncatedUtf8(text, kMaxShownBytes),
                          [&](std::string_view shown) { return font.getStringWidth(shown) <= width; });
}

void drawWarningSign(CDrawContext& context, CPoint centre)
{
    context.setFillColor(kWarningColour);
    // An empty rectangle grown by 8 on each side, with a radius of 8, is a circle 16 wide.
    context.fillRoundRect(CRect::fromSize(centre, 0, 0).inset(-kSignSize / 2, -kSignSize / 2),
                          kSignSize / 2.0f);
    context.setFillColor(kPanelColour);
    context.fillRect(CRect{-1, -5, 1, 1}.moved(centre));
    context.fillRect(CRect{-1, 3, 1, 5}.moved(centre));
}

} // namespace

// In a frame 600 wide the text may take 600 - 112 - 28 = 460, so the panel is at most 572 wide and
// leaves 14 at either side.
MessagePopup::MessagePopup(CFrame& frame, std::string_view text)
    : Overlay(frame),
      text_(text),
      shownText_(fitted(text, frame.getFont(), frame.getWidth() - kWidthWithoutText - 2 * kMargin))
{
    const int width = kWidthWithoutText + frame.getFont().getStringWidth(shownText_);
    const CPoint corner = frame.getSize().centre() - CPoint{width / 2, kHeight / 2};
    panel_ = keptInside(CRect::fromSize(corner, width, kHeight), frame.getSize());
}

CRect MessagePopup::getPaintedArea() const
{
    return withShadow(panel_);
}

void MessagePopup::draw(CDrawContext& context)
{
    drawPanel(context, panel_);
    const CDrawContext::Scope inside(context, panel_);
    const int middle = panel_.centre().y;
    drawWarningSign(context, {panel_.left + kMargin + kSignSize / 2, middle});

    context.setFontColor(kPanelTextColour);
    context.drawString(shownText_, panel_.moved({kTextIndent, 0}), TextAlign::left);

    const CRect button = CRect::fromSize({panel_.right - kMargin - kButtonWidth, middle - kButtonHeight / 2},
                                         kButtonWidth, kButtonHeight);
    context.setFillColor(kSelectionColour);
    context.fillRoundRect(button, kButtonRadius);
    context.setFontColor(kWhiteColour);
    context.drawString("OK", button);
}

// The point is not looked at: the OK button is just drawn, and a click beside it closes the
// message too.
void MessagePopup::onMouseDown(CPoint /*where*/, CButtonState buttons)
{
    // The first half of a double click is the one that brought the message up.
    if ((buttons & kDoubleClick) == 0)
        cancel();
}

void MessagePopup::cancel()
{
    frame_.closeOverlay();
}

} // namespace tonalith
