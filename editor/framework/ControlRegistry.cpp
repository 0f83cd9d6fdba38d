/*
 * Flattens a view tree depth first into a list of raw control pointers with cached tags, which is
 * then searched by tag. An entry points either into a view or into a wrapper owned here, so
 * `rebuildTagList` may run only while the registered views live.
 */
#include "editor/framework/ControlRegistry.h"

#include <algorithm>

namespace tonalith {

void ControlRegistry::registerViews(const iCGinterface& container)
{
    for (const std::unique_ptr<CView>& view : container.getViewList()) {
        if (auto* control = dynamic_cast<CControl*>(view.get()))
            add(*control);
        if (auto* wrapped = dynamic_cast<iControl*>(view.get()))
            add(*wrappers_.emplace_back(std::make_unique<iControlWrapper>(*wrapped)));
        if (const auto* inner = dynamic_cast<const iCGinterface*>(view.get()))
            registerViews(*inner);
    }
}

void ControlRegistry::clear()
{
    entries_.clear();
    wrappers_.clear();
}

void ControlRegistry::rebuildTagList()
{
    for (Entry& entry : entries_)
        entry.tag = entry.control->getTag();
}

int ControlRegistry::findNext(std::int32_t tag, int after) const
{
    // The clamp keeps the + 1 from overflowing. A negative `after` starts at 0, and one at or past
    // the last index finds nothing.
    for (int index = std::clamp(after, -1, size()) + 1; index < size(); ++index) {
        if (entries_[index].tag == tag)
            return index;
    }
    return -1;
}

} // namespace tonalith
