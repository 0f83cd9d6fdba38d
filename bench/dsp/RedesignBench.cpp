/*
 * Times how long the bank takes to redesign its filters at 131072 taps, once for each processing
 * mode, against the shortest spacing of redesigns during a drag. Every iteration moves all nine
 * bands and sets the mode again, so no design can be reused from the iteration before.
 */
#include "bench/Bars.h"
#include "dsp/FFTEQBank.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace tonalith::bench {
namespace {

/// The longest time between two redesigns while a control is dragged.
constexpr double kThrottleSeconds = 0.1;

// Indexed by the mode's number, so the order must be that of ProcessMode.
constexpr std::array kModeNames{"Digital", "Digital+", "Minimum Phase", "Analogue Phase", "Linear Phase"};

/// All nine bands on, with the steepest slopes.
void setBands(EQBank& bank, float lowestHz)
{
    constexpr std::array kTypes{kFilterHighPass,  kFilterLowShelf, kFilterBell,
                                kFilterBell,      kFilterNotch,    kFilterBell,
                                kFilterHighShelf, kFilterLowPass,  kFilterHighPass};
    for (int row = 0; row < EQBank::kRows; ++row) {
        const bool isPassFilter = row < kRowBand1 || row > kRowBand6;
        bank.setBypass(false, row);
        bank.setType(kTypes[row], row);
        bank.setOrder(isPassFilter ? kMaxOrder : 2, row);
        bank.setGain(isPassFilter ? 0 : 6, row);
        // With a lowest frequency of 101 Hz, row 5 gets 101 * 32 = 3232 Hz, and kRowHPF2 wraps
        // round to 101 Hz.
        bank.setFrequency(lowestHz * static_cast<float>(1 << row % kRowHPF2), row);
    }
}

void redesign(benchmark::State& state)
{
    const auto mode = static_cast<ProcessMode>(state.range());
    FFTEQBank bank;
    bank.setSampleRate(48000);
    bank.setFirLength(131072);
    bank.setMode(mode);
    float lowestHz = 100;
    for ([[maybe_unused]] auto iteration : state) {
        // The increment comes first, so the eight iterations run from 101 to 108 Hz.
        setBands(bank, ++lowestHz);
        bank.setMode(mode);
    }
}

bool registerBenchmarks()
{
    for (int mode = kProcessDigital; mode <= kProcessLinearPhase; ++mode) {
        benchmark::RegisterBenchmark("Redesign", redesign)->Arg(mode)->Iterations(8)->Repetitions(5);
        // Half of the throttle is 50 ms.
        addBar({std::string("redesign at 131072 taps in ") + kModeNames[mode] + ", against the throttle",
                "Redesign/" + std::to_string(mode), Budget{kThrottleSeconds}, 0.5});
    }
    return true;
}

const bool kRegistered = registerBenchmarks();

} // namespace
} // namespace tonalith::bench
