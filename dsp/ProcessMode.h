#pragma once

#include <cstdint>

namespace tonalith {

/// How the bands are realised.
enum ProcessMode : std::int32_t {
    kProcessDigital,       ///< Biquads.
    kProcessDigitalPlus,   ///< Biquads, and a short filter that corrects their magnitude.
    kProcessMinimumPhase,  ///< One long response with the analogue magnitude and no delay.
    kProcessAnaloguePhase, ///< One long response with the analogue magnitude and phase, half its length late.
    kProcessLinearPhase,   ///< One long, symmetric response, half its length late.
};

} // namespace tonalith
