#pragma once

#include "editor/equaliser/graph/GraphFlags.h"
#include "editor/equaliser/graph/LevelAxis.h"
#include "editor/equaliser/graph/Spectrum.h"
#include "editor/framework/BitmapFont.h"

#include <array>
#include <vector>

namespace tonalith {

class Plug;

/// The spectrum of the core's two analyser channels behind the graph's curves, and its scale on the left.
class AnalyserView {
public:
    explicit AnalyserView(const FrequencyAxis& axis);

    /// The share of its height that a column keeps from one update to the next.
    void setDecay(double decay) { settings_.decay = decay; }

    /// Takes the core's newest frames.
    void update(const Plug& plug, const FrequencyAxis& axis, GraphFlags flags);

    void drawAnalyser(CDIB& canvas, GraphFlags flags) const;

    /// The scale is written on the lines of the grid for `levels`.
    void drawScale(CDIB& canvas, const BitmapFont& font, const LevelAxis& levels) const;

    /// The dB from the top edge to the bottom edge, and the dB that a column of channel 0 or 1 shows.
    double depth() const { return settings_.depth; }
    double levelAt(int channel, int column) const { return -(1 - columns_[channel][column]) * depth(); }

private:
    static constexpr int kChannelCount = 2;

    Spectrum spectrum_;
    Spectrum::Settings settings_{.decay = 0.8};
    std::array<std::vector<double>, kChannelCount> frames_;
    std::array<std::vector<double>, kChannelCount> columns_;
};

} // namespace tonalith
