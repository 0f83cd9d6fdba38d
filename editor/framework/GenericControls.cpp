/*
 * Draws a parameter's name, dial and value text, each composed in a work bitmap that is then
 * copied to the context, with the highlight drawn last on top. The value text is also an entry
 * field: a click refreshes it and takes the focus, and losing the focus either hands the typed
 * text to the editor or restores the old one.
 */
#include "editor/framework/GenericControls.h"

#include "editor/framework/Drawing.h"
#include "editor/framework/VGEditor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tonalith {
namespace {

// A value maps to 45 + value * 270 degrees, clockwise from straight down: 0 points to the lower
// left, 0.5 gives 180, straight up, and 1 gives 315, the lower right.
constexpr int kDialStartDegrees = 45;
constexpr int kDialSweepDegrees = 270;
// These two are passed as the opacity of a splat: the first adds light to what is there, the
// second replaces it by weight.
constexpr Rgb kAdded{0, 0, 0};
constexpr Rgb kMixed{255, 255, 255};

/// Draws as much of the text as fits, centred, and no full stop at its end.
void drawFittedText(CDIB& dib, const BitmapFont& font, std::string_view text)
{
    constexpr int kLineHeight = 10;
    while (!text.empty() && font.textWidth(text) > dib.getWidth())
        text.remove_suffix(1);
    // Done after the cutting, so that a stop which the cut has left at the end goes too. The width
    // is measured again below to centre what remains.
    if (text.ends_with('.'))
        text.remove_suffix(1);
    font.drawText(dib, kPackedWhite, text, (dib.getWidth() - font.textWidth(text)) / 2,
                  (dib.getHeight() - kLineHeight) / 2);
}

/// A dial's face, in which an angle runs clockwise from straight down.
class DialFace {
public:
    DialFace(CDIB& dib, CPoint centre) : dib_(dib), centre_(centre) {}

    // `outwards` runs along the ray and `sideways` at right angles to it. At 90 degrees the sine
    // is 1 and the cosine 0, so `outwards` moves the point left and `sideways` moves it up.
    void splat(float degrees, int outwards, int sideways, Rgb colour, Rgb opacity) const
    {
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(angle);
        const float cosine = std::cos(angle);
        splatPixel(dib_, centre_.x + sideways * cosine - outwards * sine,
                   centre_.y - sideways * sine + outwards * cosine, colour, opacity);
    }

private:
    CDIB& dib_;
    CPoint centre_;
};

} // namespace

// The name is fetched once, here, and a later change in the editor does not reach the control.
CParamName::CParamName(CControlListener* listener, const CRect& size, std::int32_t tag, SharedBitmap font,
                       const VGEditor& editor)
    : nControl(listener, size, tag), name_(editor.getParameterName(tag)), font_(std::move(font))
{
}

void CParamName::draw(CDrawContext& context)
{
    copyPixels(workBitmap_, backgroundBitmap_);
    drawFittedText(workBitmap_, font_, name_);
    workBitmap_.draw(context, getViewSize());
    drawHighlight(context, getViewSize());
}

CLineDial::CLineDial(CControlListener* listener, const CRect& size, std::int32_t tag)
    : CKnob(size, listener, tag), workBitmap_(size)
{
}

void CLineDial::draw(CDrawContext& context)
{
    constexpr Rgb kScaleColour{128, 128, 128};
    constexpr Rgb kPointerColour{255, 255, 255};
    constexpr Rgb kFlankColour{64, 64, 64};

    workBitmap_.clear();
    // The 2 leaves a margin for the neighbours that a splat touches: a width of 40 gives centre 20
    // and radius 18.
    const int radius = getWidth() / 2 - 2;
    const DialFace face(workBitmap_, {getWidth() / 2, getHeight() / 2});
    // At radius 18 one degree is about 0.3 pixel, so neighbouring points pile up and the arc comes
    // out brighter than its colour.
    for (int degree = 0; degree < kDialSweepDegrees; ++degree)
        face.splat(static_cast<float>(kDialStartDegrees + degree), radius, 0, kScaleColour, kAdded);

    const auto drawRay = [&](int sideways, Rgb colour, Rgb opacity) {
        for (int outwards = 0; outwards < radius; ++outwards)
            face.splat(kDialStartDegrees + getValue() * kDialSweepDegrees, outwards, sideways, colour,
                       opacity);
    };
    drawRay(0, kPointerColour, kMixed);
    drawRay(1, kFlankColour, kAdded);
    drawRay(-1, kFlankColour, kAdded);

    workBitmap_.draw(context, getViewSize());
    drawHighlight(context, getViewSize());
}

CText::CText(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap font,
             VGEditor& editor)
    : CTextEdit(size, nullptr, tag),
      editor_(editor),
      ownListener_(listener),
      font_(std::move(font)),
      workBitmap_(size)
{
}

void CText::setValue(float value)
{
    CTextEdit::setValue(value);
    // The text is the editor's own for this tag and is not formatted from `value`.
    setText(editor_.getDisplayText(getTag(), false));
}

void CText::draw(CDrawContext& context)
{
    if (isEntryOpen())
        return CTextEdit::draw(context);
    workBitmap_.clear();
    drawFittedText(workBitmap_, font_, getText());
    workBitmap_.draw(context, getViewSize());
    drawHighlight(context, getViewSize());
}

CMouseEventResult CText::onMouseDown(CPoint /*where*/, CButtonState buttons)
{
    if (!(buttons & kLButton) || hasFocus())
        return kMouseEventNotHandled;
    beginEdit();
    // Fetches the current text again before the focus is taken, so that typing starts from it.
    setValue(getValue());
    takeFocus();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

// Runs in two passes. While the control has the focus it only gives it up, and the call that
// follows finds the focus gone and settles the entry.
void CText::looseFocus()
{
    if (hasFocus())
        return releaseFocus(); // The frame calls again.

    CTextEdit::looseFocus();
    if (takeReturnPressed()) {
        // A copy, because the parameter's echo replaces the text.
        editor_.parseValueText(getTag(), std::string(getText()), false);
        // The listener hears of the change only after the editor has parsed the text.
        if (ownListener_)
            ownListener_->valueChanged(*this);
    } else {
        // Without Return the typed text is dropped and the parameter's text put back.
        setValue(getValue());
        setDirty(true);
    }
}

} // namespace tonalith
