#pragma once

#include "editor/equaliser/CEQText.h"
#include "platform/gui/CSlider.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tonalith {

/// A slider with a small value label that follows its handle. A double click sets the default value.
///
/// A click beside the handle fetches it at once, before anyone can tell whether a second click will make it a
/// double click. So its gesture stays open for as long as the system lets the second click follow on the
/// slider, and the double click is one step to undo, back to the value from before it. A drag from there ends
/// its gesture with the release.
class CEQSlider : public CSlider {
public:
    /// The options of the preference "Slider Labels".
    enum LabelMode : int { kLabelsOff, kLabelsOnHover, kLabelsOn };

    CEQSlider(const CRect& size, CControlListener* listener, std::int32_t tag, CPoint handleOffset,
              int rangeHandle, SharedBitmap handle, SharedBitmap background, CPoint offset,
              std::int32_t style, SharedBitmap fontBitmap, VGEditor& editor);

    /// A number that is no `LabelMode` leaves the label as it is.
    void setLabelMode(int mode);

    /// Whether Alt was held at the last press, or during the last turn of the wheel if that came later.
    bool wasAltClick() const { return altClick_; }

    void setValue(float value) override;
    bool attached(CViewContainer& parent) override;
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseEntered(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseExited(CPoint where, CButtonState buttons) override;
    using CSlider::onWheel;
    bool onWheel(CPoint where, float distance, CButtonState buttons) override;
    void onIdle() override;

private:
    CPoint labelCorner() const;

    /// The view that has the mouse at that point of the parent.
    const CView* viewAt(CPoint where) const;
    /// Whether the mouse at that point of the parent is on the slider or on its label.
    bool hasMouseAt(CPoint where) const;

    /// Ends the gesture of a click that fetched the handle, if it is still open.
    void endHeldClick();

    std::unique_ptr<CEQText> unattachedLabel_; ///< The slider's parent takes it over.
    CEQText& label_;
    int labelMode_ = kLabelsOnHover;
    bool altClick_ = false;
    bool fetchedHandle_ = false; ///< By the press of the drag that is going on, which is still a click.
    CPoint pressedAt_;
    std::optional<std::uint32_t> clickHeldSince_; ///< When the click whose gesture is open was released.
};

/// Whether Alt was held at the last press or turn of the wheel on `control`, when that is a slider or the
/// label beside its handle. False for any other control.
bool wasAltOnSlider(const CControl& control);

} // namespace tonalith
