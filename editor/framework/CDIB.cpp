#include "editor/framework/CDIB.h"

#include "platform/gui/CViewContainer.h"

#include <algorithm>

namespace tonalith {

CDIB::CDIB(int resourceId) : blank_(false)
{
    loadFromResource(resourceId);
}

CDIB::CDIB(const CRect& size) : CBitmap(size.width(), size.height()), blank_(true) {}

void CDIB::clear()
{
    if (blank_)
        std::fill(getPixels().begin(), getPixels().end(), 0);
}

void copyPixels(const CRect& dest, CPoint srcOrigin, CDIB& to, const CBitmap& from)
{
    const Canvas canvas = to.canvas();
    const CPoint shift = dest.topLeft() - srcOrigin;
    const CRect block = dest.intersection(canvas.bounds()).intersection(from.getBounds().moved(shift));
    if (block.isEmpty())
        return;
    for (int y = block.top; y < block.bottom; ++y)
        std::copy_n(from.getRow(y - shift.y) + (block.left - shift.x), block.width(),
                    canvas.row(y) + block.left);
}

void copyPixels(CDIB& to, const CBitmap& from)
{
    copyPixels(to.getBounds(), {}, to, from);
}

const CDIB* grabParentBackground(const CView& view, CDIB* into)
{
    return grabParentBackground(view.getViewSize(), view.getParentView(), into);
}

const CDIB* grabParentBackground(const CRect& size, const CViewContainer* parent, CDIB* into)
{
    for (CPoint origin = size.topLeft(); parent; parent = parent->getParentView()) {
        if (const auto* background = dynamic_cast<const CDIB*>(parent->getBackground().get())) {
            if (into)
                copyPixels({0, 0, size.width(), size.height()}, origin, *into, *background);
            return background;
        }
        origin = origin + parent->getViewSize().topLeft();
    }
    return nullptr;
}

} // namespace tonalith
