/*
 * Lays out a menu's entries as rows on a panel, lets the mouse, the wheel and the keys move a
 * highlight over them, and reports the outcome through finished_. The constructor builds rowEdges_
 * first, since the panel's height comes from it. getEntryRect() and entryAt() then convert between
 * rows and points of the frame by those edges and scroll_, so a change of scroll_ moves both what
 * is drawn and what is hit. A choice and a cancel both end in finish().
 */
#include "platform/gui/PopupMenu.h"

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tonalith {

namespace {

constexpr int kRowHeight = 18;
constexpr int kSeparatorHeight = 7;
constexpr int kPadding = 4;
constexpr int kGap = 1;
constexpr int kTextIndent = 20;
constexpr int kTextEndMargin = 14;
constexpr int kSeparatorMargin = 4;
constexpr int kWheelPixels = 3 * kRowHeight;
constexpr float kHighlightRadius = 3;
constexpr float kCheckWidth = 1.6f;

/// The first place where the panel covers none of the menu, or else the nearest inside the frame.
CRect placeAround(const CRect& menu, int width, int height, const CRect& frame)
{
    const CPoint corners[] = {{menu.left, menu.bottom + kGap},
                              {menu.left, menu.top - kGap - height},
                              {menu.left - kGap - width, menu.top},
                              {menu.right + kGap, menu.top}};
    const auto placed = [&](CPoint corner) {
        return keptInside(CRect::fromSize(corner, width, height), frame);
    };
    for (const CPoint corner : corners) {
        // Tested after the panel is moved into the frame, which can push it over the menu. In a
        // frame 300 high, a panel 100 high below a menu at 270 to 290 would end up at 200 to 300,
        // so the place above, 169 to 269, is tried next.
        if (!placed(corner).overlaps(menu))
            return placed(corner);
    }
    return placed(corners[0]);
}

} // namespace

PopupMenu::PopupMenu(CFrame& frame, const CRect& menu, std::vector<CMenuItem> entries, int current,
                     Finished finished)
    : Overlay(frame),
      menu_(menu),
      entries_(std::move(entries)),
      current_(current),
      finished_(std::move(finished))
{
    layOutRows();
    panel_ = placeAround(menu_, preferredWidth(), rowEdges_.back() + 2 * kPadding, frame_.getSize());
}

void PopupMenu::layOutRows()
{
    const auto separators = static_cast<int>(std::count_if(
        entries_.begin(), entries_.end(), [](const CMenuItem& entry) { return entry.isSeparator(); }));
    const int room = frame_.getHeight() - 2 * kPadding - separators * kSeparatorHeight;
    // In a frame 400 high, 20 entries with 2 separators among them leave 400 - 8 - 14 = 378, or 21
    // a row, which is cut to 18. With 30 entries it is 378 / 28 = 13, unless kLineHeight is more.
    // The max() covers a list without rows, and std::clamp needs kLineHeight to be no greater than
    // kRowHeight.
    const int rowHeight =
        std::clamp(room / std::max(count() - separators, 1), CFontDesc::kLineHeight, kRowHeight);

    // There is one edge more than there are entries, so back() is valid for an empty list too.
    rowEdges_ = {0};
    for (const CMenuItem& entry : entries_)
        rowEdges_.push_back(rowEdges_.back() + (entry.isSeparator() ? kSeparatorHeight : rowHeight));
}

int PopupMenu::preferredWidth() const
{
    int widest = 0;
    for (const CMenuItem& entry : entries_)
        widest = std::max(widest, frame_.getFont().getStringWidth(entry.title));
    return std::max(menu_.width(), kTextIndent + widest + kTextEndMargin + 2 * kPadding);
}

CRect PopupMenu::listArea() const
{
    return panel_.inset(kPadding, kPadding);
}

CRect PopupMenu::getEntryRect(int index) const
{
    // The index must lie from 0 to count() - 1, as the edge after it is read as well.
    const CRect list = listArea();
    return CRect{list.left, rowEdges_[index], list.right, rowEdges_[index + 1]}.moved(
        {0, list.top - scroll_});
}

int PopupMenu::entryAt(CPoint where) const
{
    // The padding at the sides counts as part of a row; the padding above and below the list does
    // not.
    if (!listArea().inset(-kPadding, 0).contains(where))
        return kNone;
    // Finds the first edge past the point; the row starts one edge earlier. With edges 0, 18, 25
    // and 43, a point at 20 finds 25 and so gives index 1. Past the last edge the index would be
    // count(), which is refused below.
    const auto below =
        std::upper_bound(rowEdges_.begin(), rowEdges_.end(), where.y - listArea().top + scroll_);
    const auto index = static_cast<int>(below - rowEdges_.begin()) - 1;
    return index < count() && !entries_[index].isSeparator() ? index : kNone;
}

CRect PopupMenu::getPaintedArea() const
{
    return withShadow(panel_);
}

void PopupMenu::draw(CDrawContext& context)
{
    drawPanel(context, panel_);
    const CDrawContext::Scope list(context, listArea());
    for (int i = 0; i < count(); ++i) {
        if (getEntryRect(i).overlaps(context.getClipRect()))
            drawEntry(context, i);
    }
}

void PopupMenu::drawEntry(CDrawContext& context, int index) const
{
    const CMenuItem& entry = entries_[index];
    const CRect row = getEntryRect(index);
    const int middle = row.centre().y;
    if (entry.isSeparator()) {
        context.setFillColor(kPanelRuleColour);
        context.fillRect({row.left + kSeparatorMargin, middle, row.right - kSeparatorMargin, middle + 1});
        return;
    }

    const bool isHighlighted = index == highlighted_;
    if (isHighlighted) {
        context.setFillColor(kSelectionColour);
        context.fillRoundRect(row, kHighlightRadius);
    }
    if (entry.checked) {
        const CPoint foot{row.left + 8, middle + 2};
        context.setFillColor(isHighlighted ? kWhiteColour : kAccentColour);
        context.fillStroke(std::array{foot + CPoint{-2, -2}, foot, foot + CPoint{5, -5}}, kCheckWidth);
    }
    context.setFontColor(isHighlighted || entry.checked ? kWhiteColour : kPanelTextColour);
    context.drawString(entry.title, {row.left + kTextIndent, row.top, row.right, row.bottom},
                       TextAlign::left);
}

void PopupMenu::highlight(int index)
{
    if (index == highlighted_)
        return;
    // The braces are evaluated from left to right, giving the old index and then the new one, so
    // both rows are repainted.
    for (const int changed : {std::exchange(highlighted_, index), index}) {
        if (changed != kNone)
            frame_.invalidRect(getEntryRect(changed));
    }
}

void PopupMenu::scrollTo(int offset)
{
    // The max() comes last, so a list no taller than its area stays at 0.
    const int limited = std::max(std::min(offset, rowEdges_.back() - listArea().height()), 0);
    if (std::exchange(scroll_, limited) != limited)
        frame_.invalidRect(panel_);
}

void PopupMenu::step(int from, int direction)
{
    for (int distance = 1; distance <= count(); ++distance) {
        // Adding 2 * count() keeps the sum from going negative: one up from entry 0 of 5 gives (0
        // - 1 + 10) % 5 = 4. If there are only separators, the loop ends with the highlight
        // unchanged.
        const int index = (from + distance * direction + 2 * count()) % count();
        if (entries_[index].isSeparator())
            continue;
        highlight(index);
        // Scrolls just far enough to show the row. In an area 100 high, a row at 108 to 126 takes
        // scroll_ from 0 to 26, and a row at 18 to 36 takes it from 50 to 18.
        scrollTo(std::min(std::max(scroll_, rowEdges_[index + 1] - listArea().height()), rowEdges_[index]));
        return;
    }
}

void PopupMenu::onMouseDown(CPoint where, CButtonState buttons)
{
    // A press inside the panel only arms and highlights; the choice is made at the release.
    if (panel_.contains(where))
        onMouseMoved(where, buttons);
    else
        cancel();
}

void PopupMenu::onMouseMoved(CPoint where, CButtonState /*buttons*/)
{
    armed_ = true;
    highlight(entryAt(where));
}

void PopupMenu::onMouseUp(CPoint where)
{
    // If the mouse has not moved, the release of the click that opened the popup stops here, and
    // the popup stays open for a second click.
    if (!armed_)
        return;
    // A release on a separator, or within 4 of the menu itself, leaves the popup open, so a slight
    // move during the opening click does not close it.
    if (const int index = entryAt(where); index != kNone)
        finish(index);
    else if (!panel_.contains(where) && !menu_.inset(-kPadding, -kPadding).contains(where))
        cancel();
}

void PopupMenu::onWheel(CPoint where, float distance)
{
    // Scrolling comes before the highlight, since entryAt() depends on scroll_. A distance of 1
    // moves the list by 3 * 18 = 54 towards its start.
    scrollTo(scroll_ - limitCoordinate(std::llround(distance * kWheelPixels)));
    highlight(entryAt(where));
}

void PopupMenu::onKey(const VstKeyCode& key)
{
    const int from = highlighted_ == kNone ? current_ : highlighted_;
    switch (key.virt) {
    case kKeyDown:
        step(from, 1);
        break;
    case kKeyUp:
        // With no entry to start from, -1 becomes 0, and the step up wraps round to the last
        // entry.
        step(std::max(from, 0), -1);
        break;
    case kKeyHome:
        // kNone is -1, so the first entry tried is 0.
        step(kNone, 1);
        break;
    case kKeyEnd:
        step(0, -1);
        break;
    case kKeyReturn:
        // With nothing highlighted, Return closes the popup without a choice, as cancel() does.
        finish(highlighted_ == kNone ? std::nullopt : std::optional(highlighted_));
        break;
    case kKeyEscape:
        cancel();
        break;
    default:
        break;
    }
}

void PopupMenu::finish(std::optional<int> chosen)
{
    // finished_ is read after the close, so the frame must not destroy the popup within
    // closeOverlay().
    frame_.closeOverlay();
    finished_(chosen);
}

} // namespace tonalith
