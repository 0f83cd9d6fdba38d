/*
 * Carries blocks of audio through the equaliser, from the host's buffers to its outputs. New
 * settings are taken over once per call, and the audio then goes in chunks through work buffers of
 * doubles. A chunk is copied to a delayed dry path, encoded for the stereo mode, equalised,
 * completed with dry channels, decoded and checked for clipping. The bank delays its signal, so
 * two stereo modes are in play: the one entering the bank and the one leaving it, which differ for
 * a while after a change. An empty second span means that there is no second channel.
 */
#include "core/BlockProcessor.h"

#include "dsp/FFTEQBank.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tonalith {
namespace {

// A missing input reads as silence. NaN fails the comparison just as infinity does, so both become
// 0, and so does a double such as 1e300.
template <typename Sample>
void readChannel(const Sample* input, int offset, std::span<double> channel)
{
    // Within the range of a float no filter can overflow a double, so no input does lasting harm.
    constexpr Sample kLargest = std::numeric_limits<float>::max();
    if (input == nullptr)
        std::fill(channel.begin(), channel.end(), 0.0);
    else
        std::transform(input + offset, input + offset + channel.size(), channel.begin(),
                       [](Sample sample) { return std::abs(sample) <= kLargest ? sample : 0; });
}

template <typename Sample>
void writeChannel(std::span<const double> channel, Sample* output, int offset)
{
    constexpr Sample kLargest = std::numeric_limits<Sample>::max();
    if (output != nullptr)
        std::transform(channel.begin(), channel.end(), output + offset, [](double sample) {
            // Narrowing 1e39 to a float gives infinity, which is then replaced by the largest
            // finite value of the same sign.
            const auto narrowed = static_cast<Sample>(sample);
            return std::abs(narrowed) <= kLargest ? narrowed : std::copysign(kLargest, narrowed);
        });
}

void scale(std::span<double> channel, double factor)
{
    if (factor != 1) {
        for (double& sample : channel)
            sample *= factor;
    }
}

void copy(std::span<const double> from, std::span<double> to)
{
    std::copy(from.begin(), from.end(), to.begin());
}

/// Turns left and right into mid and side, and with a factor of a half back again.
void sumAndDifference(std::span<double> first, std::span<double> second, double factor)
{
    // The second span sets the length, so nothing happens to a mono chunk. Left 3 and right 1
    // become mid 4 and side 2, and a factor of a half gives 3 and 1 back. The sum is held in a
    // local because the difference still needs the old first sample.
    for (std::size_t i = 0; i < second.size(); ++i) {
        const double sum = first[i] + second[i];
        second[i] = (first[i] - second[i]) * factor;
        first[i] = sum * factor;
    }
}

bool exceeds(std::span<const double> channel, double threshold)
{
    // Written so that it is vectorised: there is no early exit, and the flag is as wide as a sample.
    double found = 0;
    for (const double sample : channel)
        found = std::abs(sample) > threshold ? 1 : found;
    return found != 0;
}

bool isMidSide(StereoMode mode)
{
    return mode == kStereoModeMid || mode == kStereoModeSide;
}

bool processesSecondOnly(StereoMode mode)
{
    return mode == kStereoModeSide || mode == kStereoModeRight;
}

} // namespace

template <typename Sample>
void BlockProcessor::process(const Sample* const* inputs, Sample* const* outputs, int frames) noexcept
{
    if (frames <= 0)
        return;
    startBlock(outputs[1] == nullptr);

    for (int done = 0; done < frames;) {
        // Asked again for every chunk, since the latency may change between chunks. The stereo
        // tracker may also shorten a chunk, and as `done` grows by what it returns, that must be
        // at least one frame.
        const int latency = bank_.prepareBlock();
        const int count =
            stereo_.advance(now_.stereoMode, latency, std::min(frames - done, kProcessChunkFrames));
        const Chunk chunk = chunkOf(work_, count);
        readChannel(inputs[0], done, chunk[0]);
        // Both channels are read before either is written, so the outputs may be the same buffers
        // as the inputs.
        readChannel(isMono_ ? nullptr : inputs[1], done, chunk[1]);
        processChunk(chunk, latency);
        writeChannel(chunk[0], outputs[0], done);
        writeChannel(chunk[1], outputs[1], done);
        done += count;
    }
}

// The template is defined in this source file, so callers elsewhere can link only to these two
// forms.
template void BlockProcessor::process(const float* const*, float* const*, int) noexcept;
template void BlockProcessor::process(const double* const*, double* const*, int) noexcept;

void BlockProcessor::forgetAudio() noexcept
{
    meters_.reset();
    // Only leaves a request. The next block carries it out in startBlock(), so the rings and the
    // bank are not reset in the middle of a chunk.
    forgetWanted_.store(true, std::memory_order_relaxed);
}

void BlockProcessor::startBlock(bool isMono) noexcept
{
    routing_.take();
    // Compared before `now_` is replaced below, or a recall would go unnoticed. After one, the
    // output is held down while the bank settles.
    if (routing_.current().recallCount != now_.recallCount)
        gain_.holdDown(bank_.settlingFrames());
    now_ = routing_.current();
    gain_.set(now_.outputGain);
    isMono_ = isMono;
    // With one channel there is no pair to encode, so the mode is forced to stereo. The second
    // ring and the mode's history are emptied, so that no old audio comes back when a second
    // channel returns.
    if (isMono) {
        now_.stereoMode = kStereoModeStereo;
        dryRings_[1].reset();
        stereo_.reset();
    }

    // The plain load keeps the dearer exchange out of ordinary blocks. Taking the flag before the
    // resets means that a request arriving during them is kept for the next block.
    if (forgetWanted_.load(std::memory_order_relaxed) && forgetWanted_.exchange(false)) {
        bank_.forgetSignal();
        for (DelayRing& ring : dryRings_)
            ring.reset();
        stereo_.reset();
        gain_.release();
    }
}

BlockProcessor::Chunk BlockProcessor::chunkOf(Buffers& buffers, std::size_t frames) const noexcept
{
    return {std::span(buffers[0]).first(frames), std::span(buffers[1]).first(isMono_ ? 0 : frames)};
}

void BlockProcessor::processChunk(Chunk chunk, int latency) noexcept
{
    // The dry copy must be made first, since encoding and equalising overwrite the chunk. It is
    // encoded with the leaving mode, because delayed audio belongs to the mode under which it went
    // in.
    const Chunk dry = delayedCopy(chunk, latency);
    encodeStereo(dry, stereo_.leaving());
    encodeStereo(chunk, stereo_.entering());
    feedTaps(TapPoint::beforeEQ, chunk);
    equalise(chunk);
    // Comes before the second tap, so that during a bypass the meters and the analyser get the dry
    // signal.
    restoreDrySignal(chunk, dry);
    feedTaps(TapPoint::afterEQ, chunk);
    decodeStereo(chunk);
    detectClipping(chunk);
}

// The rings take left and right at all times, so any stereo mode and the bypass find their past there.
BlockProcessor::Chunk BlockProcessor::delayedCopy(Chunk chunk, int latency) noexcept
{
    const Chunk dry = chunkOf(dry_, chunk[0].size());
    for (std::size_t channel = 0; channel < dry.size(); ++channel) {
        copy(chunk[channel], dry[channel]);
        dryRings_[channel].process(dry[channel], latency);
    }
    return dry;
}

void BlockProcessor::encodeStereo(Chunk chunk, StereoMode mode) noexcept
{
    if (isMidSide(mode))
        sumAndDifference(chunk[0], chunk[1], 1);
}

void BlockProcessor::feedTaps(TapPoint point, Chunk chunk) noexcept
{
    const Chunk heard =
        processedChannels(chunk, point == TapPoint::beforeEQ ? stereo_.entering() : stereo_.leaving());
    if (now_.meterTap == point)
        meters_.update(heard[0], heard[1]);
    if (now_.analyserTap == point)
        analyser_.feed(heard[0], heard[1]);
}

// The bank runs during the bypass too, so that it is up to date when the bypass ends.
void BlockProcessor::equalise(Chunk chunk) noexcept
{
    Chunk fed = processedChannels(chunk, stereo_.entering());
    const Chunk wet = processedChannels(chunk, stereo_.leaving());

    // While the stereo mode changes, more channels may come out than go in, and in another order.
    if (fed[1].empty() && !wet[1].empty()) {
        // Going from mid to stereo, one channel goes in but two come out. The second buffer is
        // silenced and fed as well, so that the bank gives out what it still holds for that
        // channel. What the buffer held is still in the dry copy.
        fed[1] = unprocessedChannel(chunk, stereo_.entering());
        std::fill(fed[1].begin(), fed[1].end(), 0.0);
    }
    const std::array buffers{fed[0].data(), fed[1].data()};
    bank_.processDouble(buffers.data(), static_cast<int>(fed[0].size()), fed[1].empty() ? 1 : 2);
    // Going from side to stereo, the bank's first channel was computed in the second buffer. The
    // swap puts its result where the leaving mode expects it.
    if (fed[0].data() != wet[0].data())
        std::swap_ranges(fed[0].begin(), fed[0].end(), wet[0].begin());

    gain_.apply(wet[0], wet[1]);
}

void BlockProcessor::restoreDrySignal(Chunk chunk, Chunk dry) const noexcept
{
    if (now_.bypassed) {
        copy(dry[0], chunk[0]);
        copy(dry[1], chunk[1]);
    } else {
        // The channel that the mode leaves out comes from the dry path, so it is as late as the
        // equalised one. In stereo both spans are empty and nothing is copied.
        copy(unprocessedChannel(dry, stereo_.leaving()), unprocessedChannel(chunk, stereo_.leaving()));
    }
}

void BlockProcessor::decodeStereo(Chunk chunk) const noexcept
{
    const StereoMode mode = stereo_.leaving();
    const std::span soloed = processedChannels(chunk, mode)[0];
    const std::span other = unprocessedChannel(chunk, mode);

    // In stereo there is no other channel, so soloing changes nothing. A mid of 4 is halved to 2
    // and copied to both sides.
    if (now_.solo == kSoloSelect && !other.empty()) {
        scale(soloed, isMidSide(mode) ? 0.5 : 1);
        copy(soloed, other);
        return;
    }
    // Muting silences the other channel but still decodes: a side of 2 comes out as 1 and -1,
    // where selecting it gives 1 on both sides.
    if (now_.solo == kSoloMute)
        std::fill(other.begin(), other.end(), 0.0);
    if (isMidSide(mode))
        sumAndDifference(chunk[0], chunk[1], 0.5);
}

void BlockProcessor::detectClipping(Chunk chunk) noexcept
{
    // Once the flag is up, the scan is skipped. The check sees the doubles before writeChannel()
    // limits them.
    if (!clipped_ && (exceeds(chunk[0], now_.clipThreshold) || exceeds(chunk[1], now_.clipThreshold)))
        clipped_ = true;
}

BlockProcessor::Chunk BlockProcessor::processedChannels(Chunk chunk, StereoMode mode) noexcept
{
    if (mode == kStereoModeStereo)
        return chunk;
    // Mid and left lie in the first channel, side and right in the second. The single channel is
    // handed on as the first span, whichever it was.
    return {chunk[processesSecondOnly(mode) ? 1 : 0], {}};
}

std::span<double> BlockProcessor::unprocessedChannel(Chunk chunk, StereoMode mode) noexcept
{
    if (mode == kStereoModeStereo)
        return {};
    return chunk[processesSecondOnly(mode) ? 0 : 1];
}

} // namespace tonalith
