#pragma once

#include "platform/gui/Geometry.h"

#include <array>
#include <cstddef>
#include <span>

namespace tonalith {

/// The parts of a frame that wait to be repainted, as a few rectangles that do not overlap.
class DirtyRegion {
public:
    void add(CRect rect);
    std::span<const CRect> rects() const { return {rects_.data(), count_}; }

private:
    /// With more than this, walking the views for each costs more than painting what lies between.
    static constexpr std::size_t kMaxRects = 16;

    std::array<CRect, kMaxRects> rects_;
    std::size_t count_ = 0;
};

} // namespace tonalith
