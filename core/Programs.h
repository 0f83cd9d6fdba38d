#pragma once

#include "core/Parameters.h"

#include <array>
#include <string>
#include <string_view>

namespace tonalith {

inline constexpr std::size_t kMaxProgramNameLength = 23;

struct ProgramRecord {
    std::string name = "None";
    ParameterValues values = defaultParameterValues();

    /// Cuts a name that is too long, between two UTF-8 characters.
    void setName(std::string_view text);
};

/// What a bank holds. The A/B slots' names are never used.
struct Programs {
    std::array<ProgramRecord, kNumPrograms> programs;
    std::array<ProgramRecord, kNumABSlots> abSlots;
};

} // namespace tonalith
