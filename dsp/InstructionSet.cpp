/*
 * Asks the processor which kernels it can run: AVX2 counts only together with FMA, and SSE2 is the
 * fallback that is listed either way.
 */
#include "dsp/InstructionSet.h"

namespace tonalith {

std::vector<InstructionSet> supportedInstructionSets()
{
    if (bestInstructionSet() == InstructionSet::avx2)
        return {InstructionSet::sse2, InstructionSet::avx2};
    return {InstructionSet::sse2};
}

InstructionSet bestInstructionSet() noexcept
{
    const bool hasAvx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return hasAvx2 ? InstructionSet::avx2 : InstructionSet::sse2;
}

} // namespace tonalith
