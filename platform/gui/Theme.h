#pragma once

#include "platform/gui/CColor.h"
#include "platform/gui/Geometry.h"

// The look of what the kit draws without bitmaps.

namespace tonalith {

class CDrawContext;

inline constexpr CColor kPanelColour{34, 42, 54};
inline constexpr CColor kPanelEdgeColour{70, 84, 104};
inline constexpr CColor kPanelRuleColour{56, 67, 84};
inline constexpr CColor kPanelTextColour{216, 224, 234};
inline constexpr CColor kAccentColour{104, 180, 240};
inline constexpr CColor kSelectionColour{50, 108, 166};
inline constexpr CColor kWarningColour{240, 176, 72};

/// Draws a rounded panel that floats over the views on a soft shadow.
void drawPanel(CDrawContext& context, const CRect& panel);

/// All that drawPanel() paints.
CRect withShadow(const CRect& panel);

/// `rect` moved as little as it takes to lie inside `bounds`, and cut to it if it is larger.
CRect keptInside(const CRect& rect, const CRect& bounds);

} // namespace tonalith
