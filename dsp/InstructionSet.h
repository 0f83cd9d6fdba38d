#pragma once

#include <vector>

namespace tonalith {

/// The instruction sets that the fast kernels are compiled for.
enum class InstructionSet { sse2, avx2 };

/// The sets that this processor runs, slowest first.
std::vector<InstructionSet> supportedInstructionSets();

/// The fastest set that this processor runs.
InstructionSet bestInstructionSet() noexcept;

} // namespace tonalith
