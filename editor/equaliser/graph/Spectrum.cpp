/*
 * Windows a block of frames, transforms it and maps the bins' levels onto the graph's columns.
 * measureBins() leaves a height from 0 to 1 for each bin in `binHeights_`, heightBetween() reads
 * those for the stretch of bins under each column, and smooth() averages the columns last. The
 * caller keeps `columns` between calls, since the decay starts from what they hold.
 */
#include "editor/equaliser/graph/Spectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace tonalith {
namespace {

constexpr int kBinCount = Spectrum::kFrameCount / 2;
constexpr int kLastBin = kBinCount - 1;
constexpr double kWindowBeta = 12;
constexpr double kTiltPivotHz = 1000;

/// Also turns NaN into 0.
double toUnitRange(double value)
{
    // The order of the arguments matters: std::max returns its first one when the comparison with
    // NaN is false.
    return std::min(std::max(0.0, value), 1.0);
}

} // namespace

Spectrum::Spectrum() : binOctaves_(kBinCount), binHeights_(kBinCount)
{
    // Bin 0 lies at 0 Hz, in no octave, and is tilted like its neighbour.
    for (int bin = 1; bin < kBinCount; ++bin)
        binOctaves_[bin] = std::log2(bin);
}

void Spectrum::computeSpectrum(std::span<double, kFrameCount> frames, const FrequencyAxis& axis,
                               const Settings& settings, std::span<double> columns)
{
    const double binHz = axis.nyquist() / kBinCount;
    measureBins(frames, binHz, settings);

    // The axis is logarithmic, so the ratio of neighbouring columns is the same everywhere and one
    // multiplication moves on to the next.
    const double columnRatio = axis.frequencyAt(1) / axis.frequencyAt(0);
    double bin = axis.minFrequency() / binHz;
    for (double& column : columns) {
        // A rise shows at once and a fall is gradual: with a decay of 0.9, a column at 0.8 drops
        // no lower than 0.72 in one call.
        column = std::max(column * settings.decay, heightBetween(bin, bin * columnRatio));
        bin *= columnRatio;
    }
    smooth(columns, settings.smoothing);
}

void Spectrum::measureBins(std::span<double, kFrameCount> frames, double binHz, const Settings& settings)
{
    constexpr double kPowerScale = 1.0 / kFrameCount / kFrameCount;
    constexpr double kLeastPower = 1e-20;
    constexpr double kDecibelsPerLog = 10 / std::numbers::ln10;

    kaiserWindow(frames, kWindowBeta, window_);
    realFft8192(frames, fftTables_);
    frames[1] = 0; // It holds the level at half the sample rate, which has no place in the bin of 0 Hz.

    // Together with `binOctaves_` this gives a bin's distance from 1 kHz in octaves, negative
    // below it, without a logarithm for each bin.
    const double firstOctave = std::log2(binHz / kTiltPivotHz);
    const double heightPerDecibel = 1 / settings.depth;
    for (std::size_t bin = 0; bin < kBinCount; ++bin) {
        const double real = frames[2 * bin];
        const double imaginary = frames[2 * bin + 1];
        const double power = std::max(kLeastPower, (real * real + imaginary * imaginary) * kPowerScale);
        const double level =
            kDecibelsPerLog * std::log(power) + settings.tilt * (firstOctave + binOctaves_[bin]);
        // With a depth of 96, 0 dB gives 1, -48 dB gives 0.5, and -96 dB or less gives 0.
        binHeights_[bin] = toUnitRange(1 + level * heightPerDecibel);
    }
}

/// The height at a column's left edge, or that of its loudest bin if it spans several.
double Spectrum::heightBetween(double firstBin, double endBin) const
{
    firstBin = std::min<double>(firstBin, kLastBin);
    endBin = std::min<double>(endBin, kLastBin);
    const int first = static_cast<int>(firstBin);
    const double atEdge =
        std::lerp(binHeights_[first], binHeights_[std::min(first + 1, kLastBin)], firstBin - first);
    // The column is no wider than a bin, so interpolating keeps the low end from turning into
    // steps.
    if (endBin <= firstBin + 1)
        return atEdge;
    // The end bin is left to the next column: from 10.4 to 13.2 this looks at bins 10, 11 and 12.
    // The test above ensures at least one bin.
    return std::max(atEdge, *std::max_element(binHeights_.begin() + first,
                                              binHeights_.begin() + static_cast<int>(endBin)));
}

/// Columns beyond the edges count as 0.
void Spectrum::smooth(std::span<double> columns, int halfWidth)
{
    // The averages must come from a copy, or each would take in columns already smoothed.
    unsmoothed_.assign(columns.begin(), columns.end());
    const int count = static_cast<int>(columns.size());
    for (int column = 0; column < count; ++column) {
        const auto first = unsmoothed_.begin() + std::max(column - halfWidth + 1, 0);
        const auto end = unsmoothed_.begin() + std::min(column + halfWidth, count);
        // `halfWidth` must be at least 1. At 3 the sum covers five columns and is divided by 5,
        // even at the edges where fewer exist, so the curve sinks there.
        columns[column] = std::accumulate(first, end, 0.0) / (2 * halfWidth - 1);
    }
}

} // namespace tonalith
