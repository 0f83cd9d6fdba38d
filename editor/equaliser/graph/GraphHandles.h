#pragma once

#include "editor/equaliser/graph/FrequencyAxis.h"
#include "editor/equaliser/graph/LevelAxis.h"
#include "editor/framework/CDIB.h"

namespace tonalith {

/// The round handles: each sits on its band's own curve at the band's frequency, or at the nearest edge.
class GraphHandles {
public:
    struct Handle {
        double x;
        double y;
        bool active; ///< False while the band is bypassed or has no filter.
    };

    GraphHandles(const GraphBands& bands, const FrequencyAxis& axis, const LevelAxis& levels);

    const Handle& operator[](int row) const { return handles_[row]; }

    /// The handle drawn on top in the pixel at `where`, by any of the ink that draw() would put there. Else
    /// the nearest that is less than 10 pixels away, the later row of two as near, or kNoHandle.
    int rowAt(CPoint where, int selectedRow) const;

    /// The handle of `selectedRow` is larger. Each row is drawn over those before it.
    void draw(CDIB& canvas, int selectedRow) const;

private:
    int drawnAt(CPoint pixel, int selectedRow) const;

    CRect graph_;
    std::array<Handle, kHandleCount> handles_;
};

} // namespace tonalith
