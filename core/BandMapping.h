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

} // namespace tonalith
