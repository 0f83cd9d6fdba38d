/*
 * Shows a parameter's value as text in a bitmap font and lets the user drag it, turn it by wheel,
 * reset it or type a new one. The text is derived from the value through the editor, in plain form
 * or as a note. A drag is one gesture from `beginDrag()` to `onMouseUp()`. Typing starts with a
 * double click and ends in `looseFocus()`, which applies the entry if Return was pressed. Painting
 * goes to a work image first, over a background that depends on whether the parent sheet is
 * selected.
 */
#include "editor/equaliser/CEQText.h"

#include "editor/equaliser/BandHover.h"
#include "editor/framework/Drawing.h"
#include "editor/framework/Pages.h"
#include "editor/framework/VGEditor.h"
#include "platform/gui/Truncation.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tonalith {
namespace {

constexpr float kDragPixels = 400; ///< From one end of the range to the other.
constexpr float kFineDrag = 0.1f;
constexpr int kCapitalHeight = 7;
constexpr std::size_t kMaxPartLength = 7;

struct ValueColours {
    PackedColour number;
    PackedColour unit;
};

constexpr ValueColours kBrightColours{kPackedWhite, pack({87, 133, 166})};
constexpr ValueColours kDimmedColours{pack({136, 136, 136}), pack({64, 99, 123})};
constexpr PackedColour kBoxColour = pack({92, 136, 161});

struct ValueParts {
    std::string_view number;
    std::string_view unit;
};

ValueParts split(std::string_view text)
{
    // Text without a unit gives npos, which `min` turns into the full length; `substr` would throw
    // on npos. "-3.5 dB" splits into "-3.5" and " dB". Cutting a long number does not move the
    // start of the unit.
    const std::size_t length = std::min(text.find_first_not_of("0123456789.-"), text.size());
    return {text.substr(0, std::min(length, kMaxPartLength)), text.substr(length, kMaxPartLength)};
}

bool isDragging(CButtonState buttons)
{
    return (buttons & (kLButton | kRButton)) != 0;
}

bool holdsAll(CButtonState buttons, CButtonState wanted)
{
    // Further buttons may be held too, so callers must test the larger combination first.
    return (buttons & wanted) == wanted;
}

} // namespace

CEQText::CEQText(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap fontBitmap,
                 VGEditor* editor, Style style, std::optional<int> band)
    : CTextEdit(size, nullptr, tag),
      listener_(listener),
      editor_(editor),
      textStyle_(style),
      band_(band),
      font_(std::move(fontBitmap)),
      workImage_(size),
      plainBackground_(size),
      highlightBackground_(size)
{
    // A space that `split()` leaves at the head of the unit then takes no room.
    if (style != Style::plain)
        font_.setSpaceWidth(0);
    // These colours are for the open entry field; the closed text is painted with packed colours.
    setFontColor(kBlackColour);
    setBackColor(kWhiteColour);
    showValueText(false);
}

void CEQText::setHideFlags(int flags)
{
    hideFlags_ = flags;
    setMouseEnabled((flags & kDisabled) == 0);
    setDirty();
}

void CEQText::copyBackgroundInset(const CBitmap& bitmap, int dx, int dy)
{
    copyPixels(plainBackground_, bitmap);
    inset_ = {dx, dy};
    // The bitmaps keep their full size while the view shrinks, so `draw()` has to shift by
    // `inset_`.
    setViewSize(getViewSize().inset(dx, dy), false);
}

void CEQText::setValue(float value)
{
    // `reportHoveredBand()` calls `CControl::setValue()` by its qualified name and so bypasses
    // this override; otherwise the band number would flash up as the text.
    value_ = value;
    showValueText(noteMode_);
}

bool CEQText::isFrequency() const
{
    return editor_ != nullptr && editor_->getParameterLabel(getTag()) == "Hz";
}

void CEQText::showValueText(bool asNote)
{
    if (editor_ != nullptr)
        setText(editor_->getDisplayText(getTag(), asNote));
}

bool CEQText::attached(CViewContainer& parent)
{
    CTextEdit::attached(parent);
    grabParentBackground(*this, &plainBackground_);
    // Null under any other kind of parent; the text then keeps the plain background and the bright
    // colours.
    sheet_ = dynamic_cast<const nHighlightSheet*>(&parent);
    if (sheet_ != nullptr)
        sheet_->grabHighlight(*this, highlightBackground_);
    return true;
}

void CEQText::draw(CDrawContext& context)
{
    // Tested before concealment, so an open entry is drawn whatever the flags say.
    if (isEntryOpen()) {
        CTextEdit::draw(context);
        return;
    }
    if (isConcealed())
        return;

    copyPixels(workImage_,
               sheet_ != nullptr && sheet_->isSelected() ? highlightBackground_ : plainBackground_);
    // A note is not a number with a unit, so it is drawn whole in any style.
    if (textStyle_ == Style::plain || noteMode_)
        drawPlainText();
    else if (textStyle_ == Style::numberAndUnit)
        drawNumberAndUnit();
    else
        drawBoxedNumber();
    workImage_.draw(context, getViewSize(), inset_);
    drawHighlight(context, getViewSize());
}

CPoint CEQText::centredCorner(int textWidth) const
{
    // In a 30 by 11 image, text 18 wide starts at (6, 2). Text wider than the image gets a
    // negative x and loses both ends.
    return {(workImage_.getWidth() - textWidth) / 2, (workImage_.getHeight() - kCapitalHeight) / 2};
}

void CEQText::drawPlainText()
{
    const std::string text = shortenedToFit(getText(), [this](std::string_view shown) {
        // The view is already inset, so this leaves the margin a second time: with an image 60
        // wide and an inset of 2, the view is 56 and the text gets 52.
        return font_.textWidth(shown) <= getWidth() - 2 * inset_.x;
    });
    const CPoint corner = centredCorner(font_.textWidth(text));
    font_.drawText(workImage_, kPackedWhite, text, corner.x, corner.y);
}

void CEQText::drawNumberAndUnit()
{
    const ValueParts parts = split(getText());
    const ValueColours colours = sheet_ != nullptr && !sheet_->isSelected() ? kDimmedColours : kBrightColours;
    const int numberWidth = font_.textWidth(parts.number);
    const CPoint corner = centredCorner(numberWidth + font_.textWidth(parts.unit));
    font_.drawText(workImage_, colours.number, parts.number, corner.x, corner.y);
    font_.drawText(workImage_, colours.unit, parts.unit, corner.x + numberWidth, corner.y);
}

void CEQText::drawBoxedNumber()
{
    // The box stands on a cleared image, not on the background that `draw()` has just copied.
    workImage_.clear();

    const int right = workImage_.getWidth() - 1;
    const int bottom = workImage_.getHeight() - 1;
    drawLine(workImage_, 0, 0, right, 0, kBoxColour);
    drawLine(workImage_, 0, bottom, right, bottom, kBoxColour);
    drawLine(workImage_, 0, 0, 0, bottom, kBoxColour);
    drawLine(workImage_, right, 0, right, bottom, kBoxColour);

    const std::string_view number = split(getText()).number;
    const CPoint corner = centredCorner(font_.textWidth(number));
    font_.drawText(workImage_, kPackedWhite, number, corner.x, corner.y);
}

CMouseEventResult CEQText::onMouseDown(CPoint where, CButtonState buttons)
{
    if (isConcealed())
        return kMouseEventNotHandled;
    if ((buttons & kApple) != 0)
        return kMouseEventNotImplemented;

    // Must come before the test for Control alone, which this press would also pass and so reset
    // the value.
    if (holdsAll(buttons, kLButton | kShift | kControl)) {
        // Note mode can always be left, but entered only for a frequency.
        noteMode_ = !noteMode_ && isFrequency();
        showValueText(noteMode_);
        setDirty();
    } else if (holdsAll(buttons, kLButton | kControl) || holdsAll(buttons, kLButton | kAlt)) {
        resetToDefault();
    } else if ((buttons & kDoubleClick) != 0 && !hasFocus()) {
        // Typing starts from the plain value, even in note mode. `noteMode_` is kept, so the note
        // returns when the entry closes.
        showValueText(false);
        takeFocus();
    } else if (isDragging(buttons)) {
        // This branch alone asks for moves and a release, because the release closes the gesture
        // opened here.
        beginDrag(where, buttons);
        return kMouseEventHandled;
    } else {
        return kMouseEventNotHandled;
    }
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void CEQText::beginDrag(CPoint where, CButtonState buttons)
{
    lastY_ = where.y;
    beginEdit();
    setCursorVisible(false, true);
    onMouseEntered(where, buttons);
}

CMouseEventResult CEQText::onMouseMoved(CPoint where, CButtonState buttons)
{
    if (isDragging(buttons)) {
        const float speed = (buttons & (kRButton | kShift)) != 0 ? kFineDrag : 1;
        // The distance since the last event, positive upwards. Moving up 40 pixels adds 0.1, or
        // 0.01 when fine. As the value is clamped at every step, overshoot is forgotten and
        // turning back acts at once.
        const auto rise = static_cast<float>(std::exchange(lastY_, where.y) - where.y);
        changeValue(std::clamp(value_ + speed * (rise / kDragPixels), 0.0f, 1.0f));
    }
    return kMouseEventHandled;
}

CMouseEventResult CEQText::onMouseUp(CPoint where, CButtonState /*buttons*/)
{
    // Released over the text, the mouse has not left it, and a label shown on hover stays for a double click.
    leave(!getViewSize().contains(where));
    endEdit();
    setCursorVisible(true, true);
    return kMouseEventHandled;
}

CMouseEventResult CEQText::onMouseEntered(CPoint /*where*/, CButtonState /*buttons*/)
{
    // `kShownOnHover` stays set, so that `leave()` can hide the text again.
    if ((hideFlags_ & kShownOnHover) != 0)
        setHideFlags(hideFlags_ & ~kHidden);
    if (band_)
        reportHoveredBand(*this, *band_);
    return kMouseEventHandled;
}

CMouseEventResult CEQText::onMouseExited(CPoint /*where*/, CButtonState buttons)
{
    // With a button held the text stays visible, and `onMouseUp()` decides later whether to hide
    // it.
    leave((buttons & kAnyButton) == 0);
    return kMouseEventHandled;
}

void CEQText::leave(bool mayHide)
{
    if ((hideFlags_ & kShownOnHover) != 0 && mayHide)
        setHideFlags(hideFlags_ | kHidden);
    if (band_)
        reportHoveredBand(*this, kNoBand);
}

bool CEQText::onWheel(CPoint where, float distance, CButtonState buttons)
{
    return !isConcealed() && turnByWheel(where, distance * kWheelStep, buttons);
}

void CEQText::looseFocus()
{
    setCursorVisible(true, true);
    // Runs in two passes: the first gives up the focus, and the call that follows from the frame
    // does the rest.
    if (hasFocus()) {
        releaseFocus(); // The frame then calls again.
        return;
    }

    CTextEdit::looseFocus();
    // Left in any other way, the entry is dropped, and the text below is rebuilt from the value.
    if (takeReturnPressed())
        applyEntry();
    showValueText(noteMode_);
    setDirty();
}

void CEQText::applyEntry()
{
    const std::string typed = getText(); // Any echo of the value replaces the text.
    // Opened before parsing, so that the new value and its report fall within one gesture.
    beginEdit();
    if (editor_ != nullptr)
        editor_->parseValueText(getTag(), typed, noteMode_);
    reportValue();
    endEdit();
}

} // namespace tonalith
