#pragma once

#include "platform/gui/CColor.h"
#include "platform/gui/Geometry.h"

#include <optional>

namespace tonalith {

class CDrawContext;

/// A mix-in for controls that can be outlined, to show that they are automated or linked.
class CHighlightControl {
public:
    virtual ~CHighlightControl() = default;

    void setHighlight(bool on, CColor colour) { highlight_ = on ? std::optional(colour) : std::nullopt; }
    void setThickHighlight(bool on, CColor colour) { thick_ = on ? std::optional(colour) : std::nullopt; }

protected:
    /// The last step of the control's `draw`. It leaves the last column and row of `rect` alone.
    void drawHighlight(CDrawContext& context, const CRect& rect) const;

private:
    std::optional<CColor> highlight_;
    std::optional<CColor> thick_;
};

} // namespace tonalith
