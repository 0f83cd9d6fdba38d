#pragma once

#include <cstdint>

namespace tonalith {

/// The response of one band.
enum FilterType : std::int32_t {
    kFilterNone,
    kFilterHighPass,
    kFilterLowShelf,
    kFilterBell,
    kFilterNotch,
    kFilterHighShelf,
    kFilterLowPass,
    kFilterBandPass,
    kFilterAllPass,
};

inline constexpr int kMaxOrder = 8;
inline constexpr int kMaxSections = kMaxOrder / 2;

/// Everything that shapes one band's response.
struct BandSettings {
    FilterType type = kFilterNone;
    int order = 2; ///< The pass filters' slope in steps of 6 dB per octave, 1 to kMaxOrder. Otherwise 2.
    bool bypass = true;
    float frequency = 1000.0f; ///< Centre or corner, in Hz.
    float gain = 0.0f;         ///< In dB. The pass filters carry it in their pass band.
    float q = 0.707f;          ///< Quality factor, or the pass filters' resonance.
    float shift = 0.5f;        ///< Moves a shelf's overshoot to one side, in percent from -100 to 100.
    float musicality = 0.0f;   ///< The gain-to-Q interaction of a bell or band-pass, in dB.

    bool isPassFilter() const noexcept { return type == kFilterHighPass || type == kFilterLowPass; }
    bool isShelf() const noexcept { return type == kFilterLowShelf || type == kFilterHighShelf; }
    bool isPeak() const noexcept { return type == kFilterBell || type == kFilterBandPass; }

    bool operator==(const BandSettings&) const = default;
};

} // namespace tonalith
