#pragma once

#include "dsp/BandSettings.h"
#include "dsp/Biquad.h"

#include <optional>

namespace tonalith {

/// The digital sections whose magnitude follows the analogue prototype of `band`. They are stable at
/// any setting and any rate, and the time they take is bounded. A band that is off has none.
CascadeDesign designBand(const BandSettings& band, double sampleRate) noexcept;

/// `band` as it is designed: a pass filter loses its resonance between 17 kHz and 22.05 kHz.
BandSettings withFadedResonance(BandSettings band) noexcept;

/// Designs one band, but only when its settings have changed. For the designing thread.
class TonalithCoeffs {
public:
    /// The design for `band`, or nothing if the last one was for the same settings.
    std::optional<CascadeDesign> update(const BandSettings& band, double sampleRate) noexcept;

    bool parametersChanged(const BandSettings& band) const noexcept { return band != cache_; }
    void cacheParameters(const BandSettings& band) noexcept { cache_ = band; }
    void invalidateCache() noexcept { cache_.reset(); }

private:
    std::optional<BandSettings> cache_ = BandSettings{};
};

} // namespace tonalith
