/*
 * Supplies the equaliser tests with ready-made and random bands, unit conversions and readable
 * failure messages. Tests build BandSettings here, then either design them directly or copy them
 * into an EQBank row with setRow.
 */
#pragma once

#include "dsp/EQBank.h"

#include <cmath>
#include <numbers>
#include <ostream>
#include <random>

namespace tonalith {

// Stands in the namespace tonalith so that GoogleTest can find it by argument-dependent lookup.
// Bypass is not printed.
inline std::ostream& operator<<(std::ostream& out, const BandSettings& band)
{
    return out << "type " << band.type << ", order " << band.order << ", " << band.frequency << " Hz, "
               << band.gain << " dB, Q " << band.q << ", shift " << band.shift << ", interaction "
               << band.musicality;
}

} // namespace tonalith

namespace tonalith::test {

inline BandSettings activeBand(FilterType type, float hz, float gain, float q, int order = 2)
{
    return {.type = type, .order = order, .bypass = false, .frequency = hz, .gain = gain, .q = q, .shift = 0};
}

inline BandSettings withInteraction(BandSettings band, float decibels)
{
    band.musicality = decibels;
    return band;
}

// No channel is passed, so the setters use their default choice. The bank needs a rebuild
// afterwards before the new values are heard.
inline void setRow(EQBank& bank, int row, const BandSettings& band)
{
    bank.setType(band.type, row);
    bank.setOrder(band.order, row);
    bank.setBypass(band.bypass, row);
    bank.setFrequency(band.frequency, row);
    bank.setGain(band.gain, row);
    bank.setQ(band.q, row);
    bank.setShift(band.shift, row);
    bank.setMusicality(band.musicality, row);
}

// A magnitude of zero gives minus infinity, so comparisons in decibels need a response that is not
// exactly zero.
inline double toDecibels(double magnitude)
{
    return 20 * std::log10(magnitude);
}

inline double toRadians(double hz, double sampleRate)
{
    return 2 * std::numbers::pi * hz / sampleRate;
}

/// Draws bands as if each control were turned at random, the same on every system.
class RandomBands {
public:
    /// Up to 18 dB, Q 0.3 to 10, 30 Hz to 18 kHz.
    BandSettings everyday(FilterType type)
    {
        return finish(type, {.hz = {30, 18000}, .q = {0.3, 10}, .gain = 18});
    }

    /// Anything that the controls reach.
    BandSettings reachable(FilterType type)
    {
        return finish(type, BandSettings{type}.isPassFilter() ? Range{{5, 22050}, {0.1, 20}, 0}
                                                              : Range{{10, 22000}, {0.1, 50}, 36});
    }

    // Gives each octave the same chance: from 100 to 10000 a middle draw yields 1000. Both bounds
    // must be positive.
    double logarithmic(double low, double high) { return low * std::pow(high / low, linear(0, 1)); }

private:
    struct Range {
        std::array<double, 2> hz, q;
        double gain;
    };

    // Scales the 32-bit draw to at least 0 and below 1. The standard fixes the output of mt19937
    // but not that of its distributions, which is why none is used.
    double linear(double low, double high) { return std::lerp(low, high, std::ldexp(generator_(), -32)); }

    // The order of the draws is part of the result: an extra or moved draw changes the bands that
    // follow.
    BandSettings finish(FilterType type, const Range& range)
    {
        BandSettings band{.type = type, .bypass = false};
        band.frequency = static_cast<float>(logarithmic(range.hz[0], range.hz[1]));
        band.q = static_cast<float>(logarithmic(range.q[0], range.q[1]));
        if (band.isPassFilter()) {
            // Truncation gives the orders 1 to kMaxOrder equal shares, as the upper bound itself
            // is not reached.
            band.order = static_cast<int>(linear(1, kMaxOrder + 1));
        } else {
            band.gain = static_cast<float>(linear(-range.gain, range.gain));
            band.shift = static_cast<float>(linear(-100, 100));
            // The cube favours small values: a middle draw of 0.5 gives 1.5 of the 12 dB.
            band.musicality = static_cast<float>(12 * std::pow(linear(0, 1), 3));
        }
        return band;
    }

    // Default seeding makes each new RandomBands repeat the same sequence.
    std::mt19937 generator_;
};

} // namespace tonalith::test
