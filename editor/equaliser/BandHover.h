#pragma once

#include "core/Tags.h"
#include "platform/gui/CControl.h"

namespace tonalith {

inline constexpr int kNoBand = -1;

/// A knob or a value text moves by this much of its wheel increment for each notch.
inline constexpr float kWheelStep = 0.01f;

/// Has the control tell its listener, under kGUISelectedBand, which band row the mouse is over. The control
/// keeps its own tag and value.
inline void reportHoveredBand(CControl& control, int band)
{
    const std::int32_t tag = control.getTag();
    const float value = control.getValue();
    control.setTag(kGUISelectedBand);
    control.CControl::setValue(static_cast<float>(band));
    control.reportValue();
    control.setTag(tag);
    control.CControl::setValue(value);
}

} // namespace tonalith
