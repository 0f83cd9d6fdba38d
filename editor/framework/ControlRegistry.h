#pragma once

#include "editor/framework/iCGinterface.h"
#include "editor/framework/iControl.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tonalith {

/// The controls of a tree of views, each under the tag that it had when it was registered: some controls
/// report under another tag for a moment. The views stay their containers' own. [window thread]
class ControlRegistry {
public:
    /// Appends the container's controls in document order, a container ahead of its children.
    void registerViews(const iCGinterface& container);
    void clear();

    /// Takes every control's tag as it is now.
    void rebuildTagList();

    int size() const { return static_cast<int>(entries_.size()); }

    /// Null and `kNoTag` when there is no such entry.
    CControl* control(int index) const { return has(index) ? entries_[index].control : nullptr; }
    std::int32_t tag(int index) const { return has(index) ? entries_[index].tag : kNoTag; }

    /// The first index above `after` with that tag, or -1.
    int findNext(std::int32_t tag, int after) const;

private:
    struct Entry {
        CControl* control;
        std::int32_t tag;
    };

    bool has(int index) const { return index >= 0 && index < size(); }
    void add(CControl& control) { entries_.push_back({&control, control.getTag()}); }

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<iControlWrapper>> wrappers_;
};

} // namespace tonalith
