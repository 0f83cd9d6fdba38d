#include "dsp/FirBuilders.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tonalith {
namespace {

constexpr double kWindowBeta = 12.0;

/// Below -30 dB a band counts as matched. Two tiny magnitudes can have any ratio, and the short correction
/// would spread that over the octaves around a notch.
constexpr double kCorrectionFloor = 0.0316;
constexpr double kMaxCorrection = 100.0;

/// Gives back what the window takes from the middle of 64 taps.
constexpr double kCorrectionMakeUpGain = 1.0014516812792160;

/// A magnitude of e^-100 stands in for anything less.
constexpr double kLowestLogMagnitude = -100.0;

/// Multiplying the responses adds the sections' phases, with no angle ever taken or unwrapped.
void applySection(std::span<Complex> bins, AnalogSection section, double binHz)
{
    const int count = static_cast<int>(bins.size());
    for (int k = 0; k < count; ++k)
        bins[k] = times(bins[k], section.response(k * binHz));
}

/// Moves the part of a cepstrum that lies before time 0 to after it, and undoes the transforms' scaling.
void makeCausal(std::span<double> cepstrum)
{
    const std::size_t half = cepstrum.size() / 2;
    const double scale = 1.0 / static_cast<double>(cepstrum.size());
    cepstrum[0] *= scale;
    for (std::size_t n = 1; n < half; ++n)
        cepstrum[n] *= 2 * scale;
    cepstrum[half] *= scale;
    std::fill(cepstrum.begin() + half + 1, cepstrum.end(), 0.0);
}

double power(Complex bin)
{
    return bin.real() * bin.real() + bin.imag() * bin.imag();
}

} // namespace

std::vector<double> buildPrototypeFir(const EQBank& bank, int length, ProcessMode mode,
                                      FirWorkspace& workspace)
{
    const double binHz = static_cast<double>(bank.getSampleRate()) / length;
    ComplexBuffer bins(length / 2 + 1, 1.0);
    for (int row = 0; row < EQBank::kRows; ++row) {
        const AnalogPrototype prototype = bank.section(row, 0)->fillPrototype();
        for (const AnalogSection& section : prototype.used()) {
            if (!section.isUnity())
                applySection(bins, section, binHz);
        }
    }
    if (mode != kProcessAnaloguePhase) {
        for (Complex& bin : bins)
            bin = std::sqrt(power(bin));
    }

    std::vector<double> taps = spectrumToLinearPhase(std::move(bins), workspace);
    if (mode == kProcessMinimumPhase)
        makeMinimumPhase(taps, workspace.tables);
    return taps;
}

std::vector<double> buildCorrectionFir(const EQBank& bank, int length, FirWorkspace& workspace)
{
    const double binHz = static_cast<double>(bank.getSampleRate()) / length;
    ComplexBuffer bins(length / 2 + 1, kCorrectionMakeUpGain);
    for (int row = 0; row < EQBank::kRows; ++row) {
        const EQ& band = *bank.section(row, 0);
        const AnalogPrototype prototype = band.fillPrototype();
        // Nothing is corrected at 0 Hz.
        for (int k = 1; k <= length / 2; ++k) {
            const auto hz = static_cast<float>(k * binHz);
            const double wanted = std::max(analogMagnitude(prototype, hz), kCorrectionFloor);
            const double designed = std::max<double>(band.digitalMagnitude(hz), kCorrectionFloor);
            bins[k] *= std::min(wanted / designed, kMaxCorrection);
        }
    }

    std::vector<double> taps = spectrumToLinearPhase(std::move(bins), workspace);
    makeMinimumPhase(taps, workspace.tables);
    return taps;
}

std::vector<double> spectrumToLinearPhase(ComplexBuffer bins, FirWorkspace& workspace)
{
    const int length = 2 * (static_cast<int>(bins.size()) - 1);
    // Turning every other bin over is a delay of half the length.
    const double scale = 1.0 / length;
    for (int k = 0; k <= length / 2; ++k)
        bins[k] *= k % 2 == 0 ? scale : -scale;

    std::vector<double> taps(length);
    realFftInverse(bins, taps, workspace.tables);
    kaiserWindow(taps, kWindowBeta, workspace.window);
    return taps;
}

void makeMinimumPhase(std::span<double> taps, FftTables& tables)
{
    const std::size_t half = std::bit_ceil(std::max<std::size_t>(taps.size(), 2));
    std::vector<double> samples(2 * half);
    ComplexBuffer bins(half + 1);
    std::copy(taps.begin(), taps.end(), samples.begin());

    realFftForward(samples, bins, tables);
    for (Complex& bin : bins)
        bin = std::max(0.5 * std::log(power(bin)), kLowestLogMagnitude);
    realFftInverse(bins, samples, tables);

    makeCausal(samples);

    realFftForward(samples, bins, tables);
    const double scale = 1.0 / static_cast<double>(samples.size());
    for (Complex& bin : bins)
        bin = std::polar(std::exp(bin.real()) * scale, bin.imag());
    realFftInverse(bins, samples, tables);
    std::copy_n(samples.begin(), taps.size(), taps.begin());
}

} // namespace tonalith
