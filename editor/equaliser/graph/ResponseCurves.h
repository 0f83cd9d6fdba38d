#pragma once

#include "editor/equaliser/graph/FrequencyAxis.h"
#include "editor/equaliser/graph/GraphFlags.h"
#include "editor/equaliser/graph/LevelAxis.h"
#include "editor/framework/CDIB.h"

#include <optional>
#include <span>
#include <vector>

namespace tonalith {

/// The level of each band's analogue curve, and of their total, in each column of the graph.
class ResponseCurves {
public:
    /// Works out only what has changed: one band's curve, or with a new axis all of them.
    void update(const GraphBands& bands, const FrequencyAxis& axis);

    /// In dB, and finite even at the bottom of a notch.
    std::span<const double> totalCurveDb() const { return total_; }

    /// The band of `selectedRow` has a stronger fill.
    void draw(CDIB& canvas, const LevelAxis& levels, GraphFlags flags, int selectedRow) const;

private:
    void measureBand(int row);
    void sumBands();

    std::optional<FrequencyAxis> axis_;
    GraphBands bands_;
    std::vector<double> frequencies_;
    std::array<std::vector<double>, kHandleCount> bandLevels_;
    std::vector<double> total_;
};

} // namespace tonalith
