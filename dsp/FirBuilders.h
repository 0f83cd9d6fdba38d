#pragma once

#include "dsp/EQBank.h"
#include "dsp/Fft.h"
#include "dsp/KaiserWindow.h"
#include "dsp/ProcessMode.h"

#include <span>
#include <vector>

namespace tonalith {

/// What is worth keeping from one response to the next. It belongs to the designing thread, as does
/// everything in this file.
struct FirWorkspace {
    FftTables tables;
    KaiserCache window;
};

/// The response of one of the three FFT modes, from the analogue prototypes of the bank's first channel.
/// `length` is a power of two. Detail finer than about 64 x rate / length Hz is smoothed by the window.
std::vector<double> buildPrototypeFir(const EQBank& bank, int length, ProcessMode mode,
                                      FirWorkspace& workspace);

/// The minimum-phase response that makes up the difference between the bank's last designs and their
/// prototypes.
std::vector<double> buildCorrectionFir(const EQBank& bank, int length, FirWorkspace& workspace);

/// The N windowed taps, with time 0 at tap N/2, whose spectrum is `bins` (0 to N/2, unity being 1).
std::vector<double> spectrumToLinearPhase(ComplexBuffer bins, FirWorkspace& workspace);

/// Keeps the magnitude of a response and gives it the least possible delay, by the real cepstrum.
void makeMinimumPhase(std::span<double> taps, FftTables& tables);

} // namespace tonalith
