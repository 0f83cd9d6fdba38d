#pragma once

#include "dsp/Fft.h"
#include "dsp/KaiserWindow.h"
#include "editor/equaliser/graph/FrequencyAxis.h"

#include <span>
#include <vector>

namespace tonalith {

/// Turns the newest frames of a signal into a height for each column of the graph: 1 at the top edge, which
/// is 0 dB, and 0 at the bottom edge.
class Spectrum {
public:
    static constexpr int kFrameCount = 8192;

    struct Settings {
        double depth = 96; ///< The dB from the top edge to the bottom edge.
        double tilt = 0;   ///< The dB added for each octave above 1 kHz.
        double decay = 0;  ///< The share of its height that a column keeps from one call to the next.
        int smoothing = 1; ///< A column is averaged with those that are fewer than this many columns away.
    };

    Spectrum();

    /// Moves `columns`, one for each of the axis's, on from what the last call left in them. `frames` is used
    /// up as work space.
    void computeSpectrum(std::span<double, kFrameCount> frames, const FrequencyAxis& axis,
                         const Settings& settings, std::span<double> columns);

private:
    void measureBins(std::span<double, kFrameCount> frames, double binHz, const Settings& settings);
    double heightBetween(double firstBin, double endBin) const;
    void smooth(std::span<double> columns, int halfWidth);

    FftTables fftTables_;
    KaiserCache window_;
    std::vector<double> binOctaves_; ///< How far each bin lies above bin 1.
    std::vector<double> binHeights_;
    std::vector<double> unsmoothed_;
};

} // namespace tonalith
