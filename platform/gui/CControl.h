#pragma once

#include "platform/gui/CView.h"

#include <cstdint>

namespace tonalith {

class CControl;

/// Bits of a control's style. Each control says which of them it reads.
inline constexpr std::int32_t kHorizontal = 1;
inline constexpr std::int32_t kVertical = 2;
inline constexpr std::int32_t kLeft = 8;
inline constexpr std::int32_t kRight = 16;
inline constexpr std::int32_t kTop = 32;
inline constexpr std::int32_t kBottom = 64;

inline constexpr std::int32_t kNoTag = -1;

/// Hears what the user does to controls. It may remove views or close the frame from any of its calls.
class CControlListener {
public:
    virtual ~CControlListener() = default;

    virtual void valueChanged(CControl& control) = 0;

    /// Asked before a control sees a press with the right button or a modifier. True ends the press.
    virtual bool controlModifierClicked(CControl& /*control*/, CButtonState /*buttons*/) { return false; }

    virtual void controlBeginEdit(CControl& /*control*/) {}
    virtual void controlEndEdit(CControl& /*control*/) {}
};

/// A view with a value, which it reports to a listener under a tag. The listener is not owned.
class CControl : public CView {
public:
    explicit CControl(const CRect& size, CControlListener* listener = nullptr, std::int32_t tag = 0,
                      SharedBitmap background = nullptr);

    /// Neither limits nor reports the value: menus and pages carry indexes in it.
    virtual void setValue(float value) { value_ = value; }
    virtual float getValue() const { return value_; }

    /// Limits the value to 0..1, without a call of setValue().
    void bounceValue();

    void setDefaultValue(float value) { defaultValue_ = value; }
    float getDefaultValue() const { return defaultValue_; }

    /// When `buttons` are the left one and Control alone: sets and reports the default value inside an
    /// edit gesture, and answers true.
    bool checkDefaultValue(CButtonState buttons);

    void setTag(std::int32_t tag) { tag_ = tag; }
    virtual std::int32_t getTag() const { return tag_; }

    void setListener(CControlListener* listener) { listener_ = listener; }
    virtual CControlListener* getListener() const { return listener_; }

    /// Calls valueChanged() on getListener(), if there is one.
    void reportValue();

    /// How far one notch of the wheel moves a knob or a slider.
    void setWheelInc(float increment) { wheelInc_ = increment; }
    float getWheelInc() const { return wheelInc_; }

    /// Opens an edit gesture: takes the focus (without takeFocus()), and tells the listener and the
    /// frame. Gestures nest, and only the outermost is told.
    virtual void beginEdit();

    /// Closes the gesture under the tag that opened it, and gives up the focus. Nothing without a gesture.
    virtual void endEdit();

    bool isEditing() const { return editDepth_ > 0; }

    /// Also dirty while the value is not the one that the control had when it was last made clean.
    bool isDirty() const override;
    void setDirty(bool dirty = true) override;

    void removed() override;

protected:
    /// Sets and reports `value`, unless the control has it already.
    void changeValue(float value);
    void changeValueInGesture(float value);

    /// Answers a press of the left button by changing a value of 0 to 1, and any other to 0.
    CMouseEventResult toggleOnPress(CButtonState buttons);

    /// Whether a move with these buttons belongs to a drag that the control began.
    bool isDragged(CButtonState buttons) const { return isEditing() && (buttons & kLButton) != 0; }

    /// The value limited to 0..1, for drawing.
    float getBoundedValue() const;

    /// Moves the value by the wheel increment, a tenth of it with Shift. False if `where` misses.
    bool turnByWheel(CPoint where, float distance, CButtonState buttons);

    /// For subclasses that change the value without the side effects of their own setValue().
    float value_ = 0;

private:
    CControlListener* listener_;
    std::int32_t tag_;
    std::int32_t editTag_ = kNoTag;
    int editDepth_ = 0;
    float cleanValue_ = 0;
    float defaultValue_ = 0.5f;
    float wheelInc_ = 0.1f;
};

} // namespace tonalith
