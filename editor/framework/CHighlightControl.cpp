#include "editor/framework/CHighlightControl.h"

#include "platform/gui/CDrawContext.h"

namespace tonalith {

void CHighlightControl::drawHighlight(CDrawContext& context, const CRect& rect) const
{
    const CRect outline = CRect::fromCorners(rect.topLeft(), rect.bottomRight() - CPoint{1, 1});
    if (highlight_) {
        context.setFrameColor(*highlight_);
        context.frameRect(outline);
    }
    if (thick_) {
        context.setFrameColor(*thick_);
        context.frameRect(outline);
        context.frameRect(outline.inset(1, 1));
    }
}

} // namespace tonalith
