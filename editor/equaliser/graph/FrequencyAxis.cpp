/*
 * Maps between pixels and frequencies on a logarithmic scale and moves the two edges that define
 * it. Both edge movers stop an octave short of the other edge, so the logarithm that xOf() divides
 * by stays above zero. A new sample rate sets the right edge first, then refits the left one to
 * it.
 */
#include "editor/equaliser/graph/FrequencyAxis.h"

#include <algorithm>
#include <cmath>

namespace tonalith {
namespace {

constexpr double kNarrowestRatio = 2;
constexpr double kLowestNyquist = FrequencyAxis::kLowestFrequency * kNarrowestRatio;
constexpr double kHighestNyquist = 1e7;

} // namespace

FrequencyAxis::FrequencyAxis(int width, float sampleRate) : width_(std::max(width, 1))
{
    trackSampleRate(sampleRate);
}

bool FrequencyAxis::trackSampleRate(float sampleRate)
{
    // With a NaN rate std::max keeps its first argument, so the Nyquist frequency becomes 40 Hz.
    const double nyquist = std::min(std::max(kLowestNyquist, sampleRate * 0.5), kHighestNyquist);
    if (nyquist == nyquist_)
        return false;
    nyquist_ = nyquist;
    maxFrequency_ = nyquist;
    moveLeftEdge(minFrequency_);
    return true;
}

double FrequencyAxis::frequencyAt(double x) const
{
    return minFrequency_ * std::exp(std::log(maxFrequency_ / minFrequency_) * x / width_);
}

double FrequencyAxis::xOf(double hz) const
{
    return std::log(hz / minFrequency_) * width_ / std::log(maxFrequency_ / minFrequency_);
}

void FrequencyAxis::moveLeftEdge(double hz)
{
    minFrequency_ = std::max(kLowestFrequency, std::min(hz, maxFrequency_ / kNarrowestRatio));
}

void FrequencyAxis::moveRightEdge(double hz)
{
    maxFrequency_ = std::min(nyquist_, std::max(hz, minFrequency_ * kNarrowestRatio));
}

void FrequencyAxis::panTo(double centreHz)
{
    const double ratio = maxFrequency_ / minFrequency_;
    // The centre is the geometric mean: 100 to 400 Hz, panned to 1000, becomes 500 to 2000.
    minFrequency_ = std::max(kLowestFrequency, std::min(centreHz / std::sqrt(ratio), nyquist_ / ratio));
    maxFrequency_ = std::min(nyquist_, minFrequency_ * ratio);
}

} // namespace tonalith
