#include "platform/gui/Theme.h"

#include "platform/gui/CDrawContext.h"

#include <algorithm>

namespace tonalith {

namespace {

constexpr CColor kShadowColour{0, 0, 0, 120};
constexpr CPoint kShadowDrop{0, 3};
constexpr int kShadowBlur = 10;
constexpr float kCornerRadius = 5;

} // namespace

void drawPanel(CDrawContext& context, const CRect& panel)
{
    context.setFillColor(kShadowColour);
    context.fillShadow(panel.moved(kShadowDrop), kShadowBlur);
    context.setFillColor(kPanelEdgeColour);
    context.fillRoundRect(panel, kCornerRadius);
    context.setFillColor(kPanelColour);
    context.fillRoundRect(panel.inset(1, 1), kCornerRadius - 1);
}

CRect withShadow(const CRect& panel)
{
    return panel.moved(kShadowDrop).inset(-kShadowBlur, -kShadowBlur);
}

CRect keptInside(const CRect& rect, const CRect& bounds)
{
    const CPoint corner{std::max(std::min(rect.left, bounds.right - rect.width()), bounds.left),
                        std::max(std::min(rect.top, bounds.bottom - rect.height()), bounds.top)};
    return CRect::fromSize(corner, rect.width(), rect.height()).intersection(bounds);
}

} // namespace tonalith
