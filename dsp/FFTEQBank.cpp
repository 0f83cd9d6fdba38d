/*
 * Runs the nine bands in one of five modes: as biquads, as biquads followed by a short correction
 * FIR, or as one long FIR in their place. Designing threads work under designMutex_: redesign()
 * fills the filters first, and only then does a new mode or convolver become visible to the audio
 * thread. There prepareBlock() settles the path for one block, takePath() uses it up, and the
 * process calls run it. A request to forget the convolvers' signal crosses over as a flag, because
 * the audio thread is the one that resets them.
 */
#include "dsp/FFTEQBank.h"

#include <memory>
#include <utility>

namespace tonalith {
namespace {

bool usesBiquads(ProcessMode mode)
{
    return mode == kProcessDigital || mode == kProcessDigitalPlus;
}

int latencyOf(ProcessMode mode, int firLength)
{
    // These two modes keep the response centred on tap N/2, so 8192 taps delay by 4096 frames.
    return mode == kProcessAnaloguePhase || mode == kProcessLinearPhase ? firLength / 2 : 0;
}

template <typename Sample>
void convolve(PartitionedConvolver* convolver, Sample* const* buffers, int frames, int channels)
{
    if (convolver == nullptr || frames <= 0)
        return;
    if (channels == 1 && buffers[0] != nullptr)
        convolver->process(std::span(buffers[0], frames), {});
    else if (channels == 2 && buffers[0] != nullptr && buffers[1] != nullptr)
        convolver->process(std::span(buffers[0], frames), std::span(buffers[1], frames));
}

} // namespace

FFTEQBank::FFTEQBank()
{
    auto convolver = std::make_unique<PartitionedConvolver>(kInitialFirLength);
    newestFirConvolver_ = convolver.get();
    firConvolver_.publish(std::move(convolver));
}

void FFTEQBank::setMode(ProcessMode mode)
{
    const std::scoped_lock lock(designMutex_);
    firConvolver_.collect();
    // In the biquad modes the FIR convolver keeps an outdated kernel, so a switch to an FFT mode
    // has to design it before the mode is stored.
    redesign(mode, *newestFirConvolver_);
    mode_.store(mode, std::memory_order_release);
    latency_ = latencyOf(mode, newestFirConvolver_->length());
}

void FFTEQBank::setFirLength(int taps)
{
    const std::scoped_lock lock(designMutex_);
    firConvolver_.collect();
    if (taps == newestFirConvolver_->length())
        return;

    workspace_ = FirWorkspace(); // Tables only ever grow.
    auto convolver = std::make_unique<PartitionedConvolver>(taps);
    PartitionedConvolver& newest = *convolver;
    redesign(mode_, newest);
    firConvolver_.publish(std::move(convolver));
    // Moved only after publish(), which can throw while allocating: the pointer then still names
    // the previous convolver and not one already destroyed.
    newestFirConvolver_ = &newest;
    latency_ = latencyOf(mode_, taps);
}

void FFTEQBank::rebuild()
{
    const std::scoped_lock lock(designMutex_);
    redesign(mode_, *newestFirConvolver_);
}

void FFTEQBank::redesign(ProcessMode mode, PartitionedConvolver& firConvolver)
{
    if (usesBiquads(mode)) {
        EQBank::rebuild();
    } else {
        const auto taps = buildPrototypeFir(*this, firConvolver.length(), mode, workspace_);
        firConvolver.setKernel(taps, workspace_.tables, latencyOf(mode, firConvolver.length()));
    }
    // The correction measures the biquads as last designed, so it has to come after
    // EQBank::rebuild() above.
    if (mode == kProcessDigitalPlus) {
        const auto taps = buildCorrectionFir(*this, kCorrectionLength, workspace_);
        correctionConvolver_.setKernel(taps, workspace_.tables);
    }
}

void FFTEQBank::setSampleRate(float hz)
{
    const std::scoped_lock lock(designMutex_);
    EQBank::setSampleRate(hz);
    forgetSignal();
}

void FFTEQBank::forgetSignal() noexcept
{
    for (int row = 0; row < kRows; ++row) {
        for (int channel = 0; channel < kChannels; ++channel)
            section(row, channel)->resetState();
    }
    forgetWanted_ = true;
}

int FFTEQBank::prepareBlock() noexcept
{
    // The mode comes first: whoever sees it also sees the convolver and the response made for it.
    const ProcessMode mode = mode_.load(std::memory_order_acquire);
    PartitionedConvolver* firConvolver = firConvolver_.current();

    PartitionedConvolver* convolver = nullptr;
    if (mode != kProcessDigital)
        convolver = mode == kProcessDigitalPlus ? &correctionConvolver_ : firConvolver;

    const Path next{usesBiquads(mode), convolver, convolver != nullptr ? convolver->prepareBlock() : 0};

    // What has been idle still holds the signal from when it last ran, and the biquads their designs too.
    // Across a change of latency, the convolver would play some of the signal twice.
    if (next.runsBiquads && !path_.runsBiquads)
        restartBands();
    if (convolver != nullptr && (convolver != path_.convolver || next.latency != path_.latency))
        convolver->reset();

    path_ = next;
    pathPrepared_ = true;
    return next.latency;
}

// With the biquads off, path_.convolver is not null, because the constructor publishes a convolver
// before any mode can be set.
int FFTEQBank::settlingFrames() const noexcept
{
    // A design that arrives during a fade waits for its end.
    return path_.runsBiquads ? 2 * DF1Cascade::kRampFrames : path_.convolver->settlingFrames();
}

const FFTEQBank::Path& FFTEQBank::takePath() noexcept
{
    // A caller that did not ask for the latency gets its path settled here. Clearing the flag
    // afterwards makes the next block look at the mode again.
    if (!pathPrepared_)
        prepareBlock();
    pathPrepared_ = false;

    // The plain load comes first, so a block with nothing to forget does no atomic exchange. With
    // no convolver running the request is simply used up, as prepareBlock() resets a convolver
    // when it comes into use.
    const bool forget = forgetWanted_.load(std::memory_order_relaxed) && forgetWanted_.exchange(false);
    if (forget && path_.convolver != nullptr)
        path_.convolver->reset();
    return path_;
}

void FFTEQBank::processDouble(double* const* buffers, int frames, int channels) noexcept
{
    const Path& path = takePath();
    if (path.runsBiquads)
        EQBank::processDouble(buffers, frames, channels);
    convolve(path.convolver, buffers, frames, channels);
}

void FFTEQBank::processFloat(float* const* buffers, int frames, int channels) noexcept
{
    const Path& path = takePath();
    if (path.runsBiquads)
        EQBank::processFloat(buffers, frames, channels);
    convolve(path.convolver, buffers, frames, channels);
}

float FFTEQBank::prototypeMagnitude(float hz) const noexcept
{
    float magnitude = 1;
    for (int row = 0; row < kRows; ++row)
        magnitude *= section(row, 0)->prototypeMagnitude(hz, false);
    return magnitude;
}

float FFTEQBank::prototypePhase(float hz) const noexcept
{
    float phase = 0;
    for (int row = 0; row < kRows; ++row)
        phase += section(row, 0)->prototypePhase(hz);
    return phase;
}

float FFTEQBank::digitalMagnitude(float hz) const noexcept
{
    float magnitude = 1;
    for (int row = 0; row < kRows; ++row)
        magnitude *= section(row, 0)->digitalMagnitude(hz);
    return magnitude;
}

float FFTEQBank::prototypeRatio(float hz) const noexcept
{
    const float wanted = prototypeMagnitude(hz);
    const float designed = digitalMagnitude(hz);
    // Equal values give exactly 1, even when both are 0, and a designed 0 gives 1 instead of a
    // division by zero. Otherwise 0.5 wanted against 0.4 designed gives 1.25.
    return wanted == designed || designed == 0 ? 1 : wanted / designed;
}

} // namespace tonalith
