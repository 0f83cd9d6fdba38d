/*
 * Shows, moves and lights containers according to a control value, and lets a hot spot choose such
 * a value. A page compares the value it is given with its own number and hides on a mismatch. The
 * draggable page adds a drag that lasts from press to release and is tracked by `lastDragPoint_`,
 * while the highlight sheet stays visible and swaps its background instead.
 */
#include "editor/framework/Pages.h"

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"

#include <algorithm>
#include <utility>

namespace tonalith {

// Starts hidden unless it is page 0, to agree with the starting value before the first `setValue`
// arrives.
nPage::nPage(const CRect& size, SharedBitmap background, std::int32_t tag, int pageNumber)
    : CGViewContainer(size, std::move(background), pageNumber != 0),
      iControl(size, tag),
      pageNumber_(pageNumber)
{
}

void nPage::setValue(float value)
{
    iControl::setValue(value);
    // The comparison is exact: value 2 shows page 2, and 2.5 hides it.
    setHidden(value != static_cast<float>(pageNumber_));
}

void nPage::setViewSize(const CRect& size, bool invalidate)
{
    CGViewContainer::setViewSize(size, invalidate);
}

void nPage::setBackground(SharedBitmap background)
{
    CGViewContainer::setBackground(std::move(background));
}

CMouseEventResult nDraggablePage::onMouseDown(CPoint where, CButtonState buttons)
{
    const CMouseEventResult result = nPage::onMouseDown(where, buttons);
    // Children get the press first; a drag starts only when it comes back as not handled.
    if (isHidden() || result != kMouseEventNotHandled)
        return result;
    lastDragPoint_ = where;
    return kMouseEventHandled;
}

CMouseEventResult nDraggablePage::onMouseMoved(CPoint where, CButtonState buttons)
{
    if (isHidden() || !lastDragPoint_)
        return nPage::onMouseMoved(where, buttons);
    // The exchange stores the new point and yields the old one, so a pointer going from (10, 10)
    // to (14, 9) moves the page by (4, -1).
    moveBy(where - std::exchange(*lastDragPoint_, where));
    return kMouseEventHandled;
}

CMouseEventResult nDraggablePage::onMouseUp(CPoint where, CButtonState buttons)
{
    // Does not ask `isHidden`, so a page that was hidden in mid-drag still ends its drag.
    if (!lastDragPoint_)
        return nPage::onMouseUp(where, buttons);
    lastDragPoint_.reset();
    return kMouseEventHandled;
}

void nDraggablePage::moveBy(CPoint distance)
{
    const CView* const frame = getFrame();
    if (!frame)
        return;
    // The left and top edges win when the page is larger than the frame.
    const CPoint wanted = getViewSize().topLeft() + distance;
    // In a frame 700 wide, a page of width 200 stops at x = 500. A page of width 900 would get at
    // most -200, which the outer `std::max` raises to 0.
    const CPoint corner{std::max(std::min(wanted.x, frame->getWidth() - getWidth()), 0),
                        std::max(std::min(wanted.y, frame->getHeight() - getHeight()), 0)};
    setViewSize(CRect::fromSize(corner, getWidth(), getHeight()));
    setMouseableArea(getViewSize());
}

nPageSelect::nPageSelect(const CRect& size, CControlListener* listener, std::int32_t tag, int val)
    : CControl(size, listener, tag), val_(val)
{
}

CMouseEventResult nPageSelect::onMouseDown(CPoint where, CButtonState buttons)
{
    // Saved before the first `follow` can overwrite it, so that leaving the spot brings the old
    // value back.
    oldValue_ = getValue();
    return onMouseMoved(where, buttons);
}

CMouseEventResult nPageSelect::onMouseMoved(CPoint where, CButtonState buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    follow(where);
    return kMouseEventHandled;
}

CMouseEventResult nPageSelect::onMouseUp(CPoint where, CButtonState /*buttons*/)
{
    follow(where);
    // On a release outside, `follow` has already restored the old value, and nothing is reported.
    if (getViewSize().contains(where))
        reportValue();
    return kMouseEventHandled;
}

void nPageSelect::follow(CPoint where)
{
    setValue(getViewSize().contains(where) ? static_cast<float>(val_) : oldValue_);
}

nHighlightSheet::nHighlightSheet(const CRect& size, std::int32_t tag, int num, int band,
                                 SharedBitmap highlight)
    : nPage(size, nullptr, tag, 0),
      num_(num),
      band_(band),
      sheetBackground_(size),
      highlight_(std::move(highlight))
{
}

void nHighlightSheet::grabHighlight(const CView& child, CDIB& into) const
{
    // Column 2 of sheets 50 wide starts at x = 100, so a child at (5, 30) copies from (105, 30).
    // Without a highlight bitmap `into` stays as it was.
    if (highlight_)
        copyPixels(into.getBounds(), highlightOrigin() + child.getViewSize().topLeft(), into, *highlight_);
}

void nHighlightSheet::setValue(float value)
{
    if (value == getValue())
        return;
    iControl::setValue(value); // NOLINT(bugprone-parent-virtual-call): a page would hide itself.
    setDirty(true);
}

bool nHighlightSheet::attached(CViewContainer& parent)
{
    // Keeps a copy of what lies behind the sheet, which `drawBackgroundRect` paints while the
    // sheet is not lit.
    grabParentBackground(getViewSize(), &parent, &sheetBackground_);
    return nPage::attached(parent);
}

void nHighlightSheet::drawBackgroundRect(CDrawContext& context, const CRect& updateRect)
{
    const CDrawContext::Scope clipped(context, updateRect);
    const CRect whole{0, 0, getWidth(), getHeight()};
    if (isSelected() && highlight_)
        highlight_->draw(context, whole, highlightOrigin());
    else
        sheetBackground_.draw(context, whole);
}

CView* nHighlightSheet::getViewAt(CPoint where, bool deep) const
{
    CView* const view = nPage::getViewAt(where, deep);
    return view ? view : getView(0);
}

CPoint nHighlightSheet::highlightOrigin() const
{
    // The product is formed in 64 bits, so it cannot overflow before it is limited.
    return {limitCoordinate(std::int64_t{num_} * getWidth()), 0};
}

} // namespace tonalith
