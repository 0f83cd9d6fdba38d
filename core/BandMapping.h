#pragma once

#include "core/Parameters.h"
#include "core/Preferences.h"

#include <optional>

namespace tonalith {

class EQBank;

/// Gives every row of the bank the settings that the parameters ask for. It designs nothing.
/// With a `listenBand`, 1 to 6, the bank passes only the part of the spectrum that this band acts on.
void mapParametersToBands(const LiveParameters& parameters, std::optional<int> listenBand,
                          const ListenOverrides& overrides, EQBank& bank);

/// [any thread] The Q that band `band`, 1 to 6, really has at a plain Q of `q`. Only the band's own type and
/// gain and the interaction decide it, never the filter that AutoListen puts in the band's place.
double trueQOfBand(const LiveParameters& parameters, int band, double q);

} // namespace tonalith
