#include "platform/gui/DirtyRegion.h"

namespace tonalith {

void DirtyRegion::add(CRect rect)
{
    if (rect.isEmpty())
        return;

    // A rectangle that has grown may reach one that it missed before, so the search starts again.
    for (std::size_t i = 0; i < count_;) {
        if (count_ == kMaxRects || rects_[i].overlaps(rect)) {
            rect = rect.united(rects_[i]);
            rects_[i] = rects_[--count_];
            i = 0;
        } else {
            ++i;
        }
    }
    rects_[count_++] = rect;
}

} // namespace tonalith
