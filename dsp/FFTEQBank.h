#pragma once

#include "dsp/EQBank.h"
#include "dsp/FirBuilders.h"
#include "dsp/Handover.h"
#include "dsp/PartitionedConvolver.h"
#include "dsp/ProcessMode.h"
#include "dsp/Relaxed.h"

#include <atomic>
#include <mutex>

namespace tonalith {

/// The bank with all five process modes.
///
/// Any number of designing threads may call it: redesigns take turns under a lock that the audio thread
/// never takes. A new mode or length reaches the audio thread only once its response is ready, so a
/// redesign that fails for lack of memory leaves both as they were.
class FFTEQBank final : public EQBank {
public:
    static constexpr int kInitialFirLength = 8192;
    static constexpr int kCorrectionLength = 64;

    FFTEQBank();

    /// [designing thread] Redesigns for `mode`, whether or not it is the present one.
    void setMode(ProcessMode mode);

    /// [designing thread] Redesigns if the length, a power of two, is new. The FFT modes start from silence.
    void setFirLength(int taps);

    /// [designing thread] Redesigns for the present mode.
    void rebuild() override;

    /// [designing thread] Forgets the signal so far. The designs stay until the next redesign.
    void setSampleRate(float hz) override;

    /// [any thread] The delay in frames of the mode and length last set.
    int getLatency() const noexcept { return latency_; }

    /// [audio thread] Fixes the mode and length that the next processing call will use, and answers their
    /// delay in frames. A caller that delays other signals to match asks before every such call.
    int prepareBlock() noexcept;

    /// [audio thread] For how many frames, at most, the output still depends on a design that was replaced.
    /// The ringing of the filters comes on top.
    int settlingFrames() const noexcept;

    /// [any thread] The next processing call starts from silence. It takes next to no time.
    void forgetSignal() noexcept;

    /// [audio thread] Filters in place. The FIR needs one or two channels, none of them null.
    void processDouble(double* const* buffers, int frames, int channels) noexcept override;
    void processFloat(float* const* buffers, int frames, int channels) noexcept override;

    /// [any thread] The analogue curve of all bands together.
    float prototypeMagnitude(float hz) const noexcept;
    float prototypePhase(float hz) const noexcept;

    /// [designing thread] The magnitude of all the biquads together, and how far it falls short of the
    /// analogue curve, as a factor.
    float digitalMagnitude(float hz) const noexcept;
    float prototypeRatio(float hz) const noexcept;

private:
    /// What the audio thread runs.
    struct Path {
        bool runsBiquads = true;
        PartitionedConvolver* convolver = nullptr;
        int latency = 0;
    };

    void redesign(ProcessMode mode, PartitionedConvolver& firConvolver);
    const Path& takePath() noexcept;

    std::mutex designMutex_;
    FirWorkspace workspace_;
    PartitionedConvolver* newestFirConvolver_ = nullptr; ///< Owned by firConvolver_.

    Handover<PartitionedConvolver> firConvolver_;
    PartitionedConvolver correctionConvolver_{kCorrectionLength};
    std::atomic<ProcessMode> mode_ = kProcessDigital;
    Relaxed<int> latency_;
    std::atomic<bool> forgetWanted_ = false;

    Path path_;
    bool pathPrepared_ = false;
};

} // namespace tonalith
