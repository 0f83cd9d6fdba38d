#pragma once

#include "core/AnalyserTap.h"
#include "core/DelayRing.h"
#include "core/MeterEnvelopes.h"
#include "core/OutputGain.h"
#include "core/Preferences.h"
#include "core/StereoSwitch.h"
#include "core/Tags.h"
#include "dsp/LatestValue.h"
#include "dsp/Relaxed.h"

#include <array>
#include <atomic>
#include <optional>
#include <span>

namespace tonalith {

class FFTEQBank;

constexpr int kProcessChunkFrames = 1024;

enum class TapPoint { beforeEQ, afterEQ };

/// How the signal is led around the bank.
struct Routing {
    StereoMode stereoMode = kStereoModeStereo;
    bool bypassed = false;
    double outputGain = 1;        ///< For what the bank processes.
    std::optional<SoloMode> solo; ///< Set during Solo and AutoListen.
    TapPoint meterTap = TapPoint::afterEQ;
    TapPoint analyserTap = TapPoint::afterEQ;
    double clipThreshold = 1;
    unsigned recallCount = 0; ///< Changes when all the settings have changed together.
};

/// The way of a block from the host's inputs through the bank to its outputs, in double precision.
class BlockProcessor {
public:
    explicit BlockProcessor(FFTEQBank& bank) : bank_(bank) {}

    /// [one designing thread at a time] Takes effect as a whole, at the next block.
    void setRouting(const Routing& routing) { routing_.publish(routing); }

    /// [audio thread] For float and double. A null second output makes the block mono, and a null input is
    /// silence. So is a sample that is not a finite float, and the output is always finite.
    template <typename Sample>
    void process(const Sample* const* inputs, Sample* const* outputs, int frames) noexcept;

    /// [any thread] The meters drop, and the next block starts from silence.
    void forgetAudio() noexcept;

    /// [before any audio] What isMono() answers until the first block.
    void expectMono(bool isMono) noexcept { isMono_ = isMono; }

    /// [any thread] Whether the last block was mono.
    bool isMono() const noexcept { return isMono_; }
    bool isClipped() const noexcept { return clipped_; }
    void setClipped(bool clipped) noexcept { clipped_ = clipped; }
    MeterEnvelopes& meters() noexcept { return meters_; }
    AnalyserTap& analyser() noexcept { return analyser_; }

private:
    /// Left and right, or mid and side. The second is empty in mono.
    using Chunk = std::array<std::span<double>, 2>;
    using Buffers = std::array<std::array<double, kProcessChunkFrames>, 2>;

    void startBlock(bool isMono) noexcept;
    Chunk chunkOf(Buffers& buffers, std::size_t frames) const noexcept;
    void processChunk(Chunk chunk, int latency) noexcept;
    Chunk delayedCopy(Chunk chunk, int latency) noexcept;
    void feedTaps(TapPoint point, Chunk chunk) noexcept;
    void equalise(Chunk chunk) noexcept;
    void restoreDrySignal(Chunk chunk, Chunk dry) const noexcept;
    void decodeStereo(Chunk chunk) const noexcept;
    void detectClipping(Chunk chunk) noexcept;

    static void encodeStereo(Chunk chunk, StereoMode mode) noexcept;
    /// The channels that go through the bank, first the one that always does.
    static Chunk processedChannels(Chunk chunk, StereoMode mode) noexcept;
    /// Empty when all of them do.
    static std::span<double> unprocessedChannel(Chunk chunk, StereoMode mode) noexcept;

    FFTEQBank& bank_;
    LatestValue<Routing> routing_;
    Routing now_; ///< For the present block. In mono the stereo mode is Stereo.
    StereoSwitch stereo_;
    OutputGain gain_;

    Buffers work_{};
    Buffers dry_{};
    std::array<DelayRing, 2> dryRings_;

    MeterEnvelopes meters_;
    AnalyserTap analyser_;
    Relaxed<bool> clipped_;
    Relaxed<bool> isMono_;
    std::atomic<bool> forgetWanted_ = false;
};

} // namespace tonalith
