#include "core/MeterEnvelopes.h"

#include <algorithm>
#include <cmath>

namespace tonalith {
namespace {

/// The envelope covers all but the share `remainder` of a step in `seconds`.
struct Slope {
    double remainder;
    double seconds;
};

struct Ballistics {
    Slope attack;
    Slope release;
};

constexpr Slope kInstant{0, 1};

/// By MeterType. Every attack is faster than its release.
constexpr std::array<Ballistics, 4> kMeterBallistics{{
    {kInstant, {0.1, 0.3}},
    {{0.2, 0.005}, {0.1, 1.5}},
    {{0.1, 0.3}, {0.9, 0.3}},
    {{0.2, 0.01}, {0.0631, 2.8}},
}};

/// 120 dB over full scale. From any higher, a slow meter would be useless for minutes.
constexpr double kHighestLevel = 1e6;

double tidied(double level)
{
    // The sum loses what is too small to see, long before it turns subnormal.
    return (std::min(level, kHighestLevel) + 1.0) - 1.0;
}

} // namespace

double meterCoefficient(MeterType meterType, bool attack, double sampleRate)
{
    const Slope slope = attack ? kMeterBallistics[meterType].attack : kMeterBallistics[meterType].release;
    return 1 - std::pow(slope.remainder, 1 / (sampleRate * slope.seconds));
}

void MeterEnvelopes::setBallistics(MeterType meterType, double sampleRate)
{
    attack_ = meterCoefficient(meterType, true, sampleRate);
    release_ = meterCoefficient(meterType, false, sampleRate);
}

void MeterEnvelopes::reset() noexcept
{
    for (Relaxed<double>& level : levels_)
        level = 0;
}

void MeterEnvelopes::update(std::span<const double> first, std::span<const double> second) noexcept
{
    // The attack gives the higher result exactly when the signal is above the level, so no branch is needed.
    const auto follow = [attack = attack_.get(), release = release_.get()](double level, double sample) {
        const double magnitude = std::abs(sample);
        return std::max(level * (1 - attack) + magnitude * attack,
                        level * (1 - release) + magnitude * release);
    };

    // Each step waits for the one before, which leaves time for a second channel at no cost.
    const std::span other = second.empty() ? first : second;
    double left = levels_[0];
    double right = levels_[1];
    for (std::size_t i = 0; i < first.size(); ++i) {
        left = follow(left, first[i]);
        right = follow(right, other[i]);
    }
    levels_[0] = tidied(left);
    levels_[1] = second.empty() ? 0 : tidied(right);
}

} // namespace tonalith
