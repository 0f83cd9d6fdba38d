/*
 * Turns an analogue section into a fixed list of probe frequencies, then rates digital designs by
 * their worst power ratio against it. The list is dense where the analogue curve can be sharp, and
 * each score adds probes around the poles and zeros of the design itself, whose peaks could fall
 * between the others. The search for a replacement runs only when the preferred design misses the
 * tolerance, as it scores many candidates.
 */
#include "dsp/DesignGuard.h"

#include "dsp/WarpedDesign.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tonalith {
namespace {

using std::numbers::pi;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

constexpr double kLowestHz = 20.0;
constexpr double kHighestHz = 20000.0;
constexpr double kFloorPower = 1e-3; ///< 30 dB down.
constexpr double kHighestAnchor = 0.98 * pi;

constexpr int kAudibleProbes = 64;
constexpr int kProbesBeyondEachEnd = 6;

/// Distances from a resonance, in half bandwidths. The close ones find the walls of a notch.
constexpr std::array kClusterOffsets{1.0 / 30.0, 1.0 / 15.0, 0.125, 0.25, 0.5, 1.0, 2.0, 4.0};
constexpr int kClusterSize = 2 * kClusterOffsets.size() + 1;

struct Resonance {
    double centre;
    double halfWidth;
};

/// Of p2 s^2 + p1 s + p0, or the corner when p2 is 0. Its centre is 0 or not finite when there is none.
Resonance analogResonance(double p2, double p1, double p0)
{
    if (p2 == 0.0)
        return {p0 / p1, p0 / p1};
    return {std::sqrt(p0 / p2), std::abs(p1 / p2) / 2.0};
}

/// Of c0 + c1 z^-1 + c2 z^-2. Of two real roots, the larger.
Resonance digitalResonance(double c0, double c1, double c2)
{
    // The roots' distance from the unit circle serves as the half width. For 1, -1.6, 0.89 the
    // middle is 0.8 and the spread 0.5, which gives an angle of about 0.56 and a half width of
    // about 0.057.
    const double middle = -c1 / (2.0 * c0);
    const double discriminant = middle * middle - c2 / c0;
    const double spread = std::sqrt(std::abs(discriminant));
    if (discriminant < 0.0)
        return {std::atan2(spread, middle), std::abs(1.0 - std::sqrt(c2 / c0))};
    return {middle < 0.0 ? pi : 0.0, std::abs(1.0 - std::abs(middle) - spread)};
}

template <typename Visitor>
void visitCluster(Resonance resonance, Visitor visit)
{
    const auto visitIfReal = [&](double w) {
        // NaN and infinite frequencies fail this test too, so a polynomial without a resonance
        // needs no case of its own.
        if (w >= 0.0 && w <= pi)
            visit(w);
    };
    visitIfReal(resonance.centre);
    if (resonance.halfWidth == 0.0)
        return;
    for (double offset : kClusterOffsets) {
        visitIfReal(resonance.centre - offset * resonance.halfWidth);
        visitIfReal(resonance.centre + offset * resonance.halfWidth);
    }
}

} // namespace

DesignGuard::DesignGuard(const AnalogSection& section, double sampleRate) noexcept
    : section_(section.reduced()),
      lowest_(2.0 * pi * kLowestHz / sampleRate),
      highest_(std::min(2.0 * pi * kHighestHz / sampleRate, pi))
{
    // addProbe() does not check for room, so this is what keeps the list within its array: 64 + 12
    // + 34 is 110 of 128.
    static_assert(kAudibleProbes + 2 * kProbesBeyondEachEnd + 2 * kClusterSize <= kMaxProbes);

    for (int i = 0; i < kAudibleProbes; ++i)
        addProbe(std::min(lowest_ * std::pow(highest_ / lowest_, i / (kAudibleProbes - 1.0)), highest_));
    for (int i = 0; i < kProbesBeyondEachEnd; ++i) {
        const double part = static_cast<double>(i) / kProbesBeyondEachEnd;
        addProbe(std::lerp(0.0, lowest_, part));
        addProbe(std::lerp(pi, highest_, part));
    }
    const auto add = [this](double w) { addProbe(w); };
    visitCluster(analogResonance(section_.a2, section_.a1, section_.a0), add);
    visitCluster(analogResonance(section_.b2, section_.b1, section_.b0), add);
}

double DesignGuard::score(const BiquadCoefficients& design) const noexcept
{
    // The magnitude of an unstable design can still match the curve, so the probes would not
    // reveal it.
    if (!design.isStable())
        return kInfinity;

    double worst = 1.0;
    for (const Probe& probe : std::span(probes_).first(probeCount_))
        worst = std::max(worst, probe.error(design));
    const auto judge = [&](double w) { worst = std::max(worst, probeAt(w).error(design)); };
    visitCluster(digitalResonance(1.0, design.a1, design.a2), judge);
    visitCluster(digitalResonance(design.b0, design.b1, design.b2), judge);
    return 10.0 * std::log10(worst);
}

BiquadCoefficients DesignGuard::choose(const BiquadCoefficients& preferred,
                                       const BiquadCoefficients& alternative, double tolerance) const noexcept
{
    BiquadCoefficients best;
    double bestScore = kInfinity;
    const auto consider = [&](const BiquadCoefficients& design) {
        // The strict comparison keeps the earlier design in a tie, and never accepts an infinite
        // score, so `best` stays as constructed when no design is stable.
        if (const double error = score(design); error < bestScore) {
            best = design;
            bestScore = error;
        }
    };

    consider(preferred);
    if (bestScore <= tolerance)
        return best;

    consider(alternative);
    const auto isUsable = [](double w) { return w > 0.0 && w < pi; };
    for (double lower : anchors()) {
        for (double upper : anchors()) {
            // Anchors may be 0, infinite or NaN, and designs need two different ones. Five usable,
            // distinct anchors give ten pairs.
            if (isUsable(lower) && isUsable(upper) && lower < upper)
                consider(designWarped(section_, upper, lower));
        }
    }
    return best;
}

double DesignGuard::Probe::error(const BiquadCoefficients& design) const noexcept
{
    const double ratio =
        point.power(design.b0, design.b1, design.b2) / (point.power(1.0, design.a1, design.a2) * power);
    // A power ratio of 0.5 counts as 2, or about 3 dB. With excessOnly it stays 0.5, which cannot
    // raise a worst value that starts at 1.
    return excessOnly || ratio >= 1.0 ? ratio : 1.0 / ratio;
}

DesignGuard::Probe DesignGuard::probeAt(double w) const noexcept
{
    const double power = section_.numeratorPower(w) / section_.denominatorPower(w);
    // With an analogue power of 1e-6 the floor of 1e-3 applies: a design at 1e-5 passes as no
    // error, and one at 2e-3 is 3 dB too loud.
    return {CirclePoint(w), std::max(power, kFloorPower), power < kFloorPower || w < lowest_ || w > highest_};
}

/// Where a warped design is most worth making exact.
std::array<double, 5> DesignGuard::anchors() const noexcept
{
    const double top = std::min(highest_, kHighestAnchor);
    return {analogResonance(section_.a2, section_.a1, section_.a0).centre,
            analogResonance(section_.b2, section_.b1, section_.b0).centre, top, 0.8 * top, 0.4 * top};
}

} // namespace tonalith
