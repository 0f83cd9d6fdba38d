/*
 * Keys and the mouse change the buffer, and refresh() then adjusts the scroll, restarts the blink
 * and asks for a repaint. The scroll is kept as the x at which the text starts, so drawing and hit
 * testing measure from the same number. Return, Escape and a press outside the box all end in
 * finish().
 */
#include "platform/gui/EntryField.h"

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/Theme.h"
#include "platform/os/Clock.h"

#include <algorithm>
#include <utility>

namespace tonalith {

namespace {

constexpr int kMinWidth = 58;
constexpr int kMinHeight = 18;
constexpr int kMargin = 3;
constexpr float kCornerRadius = 3;
constexpr std::uint32_t kBlinkMilliseconds = 530;

// Grows around the centre: a 20 by 10 place at (100, 100) becomes 58 by 18 at (81, 96). A side
// that is long enough keeps its length.
CRect enlarged(const CRect& place)
{
    const int width = std::max(place.width(), kMinWidth);
    const int height = std::max(place.height(), kMinHeight);
    return CRect::fromSize(place.centre() - CPoint{width / 2, height / 2}, width, height);
}

} // namespace

// `box_` must stay declared before `textLeft_`, whose initialiser reads it through textArea().
EntryField::EntryField(CFrame& frame, const CRect& place, EditBuffer buffer, const Look& look,
                       Finished finished)
    : Overlay(frame),
      box_(keptInside(enlarged(place), frame.getSize())),
      buffer_(std::move(buffer)),
      look_(look),
      finished_(std::move(finished)),
      textLeft_(textArea().left)
{
    refresh();
}

CRect EntryField::textArea() const
{
    const int top = box_.top + (box_.height() - CFontDesc::kLineHeight) / 2;
    return {box_.left + kMargin, top, box_.right - kMargin, top + CFontDesc::kLineHeight};
}

int EntryField::widthUpTo(std::size_t position) const
{
    return frame_.getFont().getStringWidth(std::string_view(buffer_.text()).substr(0, position));
}

std::size_t EntryField::positionAt(int x) const
{
    std::size_t position = 0;
    while (position < buffer_.text().size()) {
        const std::size_t next = buffer_.after(position);
        // The nearer side of a character wins. For one that spans 20 to 30, an offset up to 25
        // lands before it and 26 after it. A point beyond either end of the text gives that end.
        if (x - textLeft_ <= (widthUpTo(position) + widthUpTo(next)) / 2)
            break;
        position = next;
    }
    return position;
}

void EntryField::refresh()
{
    const CRect area = textArea();
    // One column is held back so that a caret behind the last character is still inside the area.
    const int lastColumn = area.right - 1;
    const int spare = lastColumn - area.left - widthUpTo(buffer_.text().size());
    if (spare >= 0) {
        textLeft_ = area.left + indentFor(look_.align, spare);
    } else {
        const int caret = widthUpTo(buffer_.caret());
        // The text moves only as far as it takes to show the caret. With an area from 3 to 53 and
        // a text 80 wide, `spare` is -31, and a caret at the end pulls the start from 3 to -28.
        textLeft_ = std::min(std::max(textLeft_, area.left - caret), lastColumn - caret);
        // After an erasure the old scroll could leave a gap on the right, which this bound closes.
        textLeft_ = std::clamp(textLeft_, area.left + spare, area.left);
    }

    caretShown_ = true;
    blinkStart_ = os::tickCount();
    frame_.invalidRect(box_);
}

void EntryField::draw(CDrawContext& context)
{
    context.setFillColor(kAccentColour);
    context.fillRoundRect(box_, kCornerRadius);
    context.setFillColor(look_.backColour);
    context.fillRoundRect(box_.inset(1, 1), kCornerRadius - 1);

    const CRect area = textArea();
    const CDrawContext::Scope inside(context, area.intersection(box_));
    const CPoint baseline{textLeft_, area.top + CFontDesc::kAscent};
    context.setFontColor(look_.textColour);
    context.drawString(buffer_.text(), baseline);

    const int start = textLeft_ + widthUpTo(buffer_.selectionStart());
    if (buffer_.hasSelection()) {
        const CRect selection{start, area.top, textLeft_ + widthUpTo(buffer_.selectionEnd()), area.bottom};
        // The whole line is drawn again under a clip, so the selected part changes colour without
        // its letters shifting.
        const CDrawContext::Scope selected(context, selection);
        context.setFillColor(kSelectionColour);
        context.fillRect(selection);
        context.setFontColor(kWhiteColour);
        context.drawString(buffer_.text(), baseline);
    } else if (caretShown_) {
        context.setFillColor(look_.textColour);
        context.fillRect({start, area.top + 1, start + 1, area.bottom - 1});
    }
}

void EntryField::onIdle()
{
    // Even periods show the caret: 600 ms after the last refresh gives 1 and hides it, 1200 ms
    // gives 2 and shows it. A repaint is asked for only when that changes.
    const bool shown = (os::tickCount() - blinkStart_) / kBlinkMilliseconds % 2 == 0;
    if (std::exchange(caretShown_, shown) != shown)
        frame_.invalidRect(box_);
}

void EntryField::onMouseDown(CPoint where, CButtonState buttons)
{
    if (!box_.contains(where)) {
        cancel();
        return;
    }
    // A double click, or a press without the left button, selects everything and starts no drag.
    selecting_ = (buttons & (kLButton | kDoubleClick)) == kLButton;
    if (selecting_)
        buffer_.moveCaret(positionAt(where.x), (buttons & kShift) != 0);
    else
        buffer_.selectAll();
    refresh();
}

void EntryField::onMouseMoved(CPoint where, CButtonState buttons)
{
    // The button is checked as well, so a release that never arrived does not leave the selection
    // following the mouse.
    if (!selecting_ || (buttons & kLButton) == 0)
        return;
    buffer_.moveCaret(positionAt(where.x), true);
    refresh();
}

void EntryField::onKey(const VstKeyCode& key)
{
    if (key.virt == kKeyReturn) {
        finish(buffer_.text());
    } else if (key.virt == kKeyEscape) {
        cancel();
    } else {
        edit(key);
        refresh();
    }
}

void EntryField::edit(const VstKeyCode& key)
{
    const bool extend = (key.modifier & kShift) != 0;
    // An arrow without Shift goes to the edge of the selection and no further: from 2..5, Left
    // gives 2 and Right gives 5.
    const bool collapses = buffer_.hasSelection() && !extend;
    switch (key.virt) {
    case kKeyLeft:
        buffer_.moveCaret(collapses ? buffer_.selectionStart() : buffer_.before(buffer_.caret()), extend);
        break;
    case kKeyRight:
        buffer_.moveCaret(collapses ? buffer_.selectionEnd() : buffer_.after(buffer_.caret()), extend);
        break;
    case kKeyHome:
        buffer_.moveCaret(0, extend);
        break;
    case kKeyEnd:
        buffer_.moveCaret(buffer_.text().size(), extend);
        break;
    case kKeyBackspace:
        buffer_.eraseTo(buffer_.before(buffer_.caret()));
        break;
    case kKeyDelete:
        buffer_.eraseTo(buffer_.after(buffer_.caret()));
        break;
    default:
        // Control together with Alt still types, because Windows reports AltGr that way. Control
        // alone is a shortcut, and one other than select-all does nothing.
        if ((key.modifier & (kControl | kAlt)) != kControl)
            buffer_.type(static_cast<char32_t>(key.character));
        else if (key.character == 'a')
            buffer_.selectAll();
    }
}

// `typed` holds its own copy of the text. An empty text confirmed with Return arrives as an empty
// string, which differs from the nullopt of a cancel.
void EntryField::finish(const std::optional<std::string>& typed)
{
    frame_.closeOverlay();
    finished_(typed);
}

} // namespace tonalith
