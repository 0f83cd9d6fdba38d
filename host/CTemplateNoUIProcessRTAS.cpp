/*
 * Runs the core on live audio and reports latency, clipping and meters to the host. render copies
 * the input through while bypassed; otherwise it gathers channel pointers for the core. The clip
 * state is held in both the core and the host's process, and fetchMeterValues brings the host's
 * into line with the core's.
 */
#include "host/CTemplateNoUIProcessRTAS.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tonalith {
namespace {

constexpr MeterReading kClippedReading{-1, true};

// Full scale 1.0 would give 2147483648, one more than an int32 holds, so it is cut to 2147483647;
// 0.5 gives 1073741824.
MeterReading readingOf(float level)
{
    constexpr double kLargest = std::numeric_limits<std::int32_t>::max();
    return {static_cast<std::int32_t>(std::min(level * (kLargest + 1), kLargest)), false};
}

} // namespace

CTemplateNoUIProcessRTAS::CTemplateNoUIProcessRTAS(PlugFactory plugFactory, int reportedLatency)
    : CTemplateNoUIProcess(plugFactory), reportedLatency_(reportedLatency)
{
}

void CTemplateNoUIProcessRTAS::render(const float* const* inputs, float* const* outputs, int frames) noexcept
{
    if (isBypassed()) {
        passThrough(inputs, outputs, frames);
        return;
    }

    // The key input follows the others, once for each of them.
    const int channels = getOutputCount();
    // With stereo and a key input, slots 0 and 1 hold the audio and 2 and 3 the same key pointer;
    // without one, 2 and 3 stay null.
    std::array<const float*, 2 * kMaxChannels> inputSlots{};
    std::array<float*, kMaxChannels> outputSlots{};
    std::copy_n(inputs, channels, inputSlots.begin());
    std::copy_n(outputs, channels, outputSlots.begin());
    if (isKeyInputConnected())
        std::fill_n(inputSlots.begin() + channels, channels, inputs[channels]);
    plugIn().processReplacing(inputSlots.data(), outputSlots.data(), frames);
}

void CTemplateNoUIProcessRTAS::passThrough(const float* const* inputs, float* const* outputs,
                                           int frames) noexcept
{
    for (int channel = 0; channel < getOutputCount(); ++channel) {
        if (inputs[channel] != outputs[channel])
            std::copy_n(inputs[channel], frames, outputs[channel]);
    }
    // What is left in the filters would otherwise be played when the bypass ends.
    plugIn().forgetAudio();
}

int CTemplateNoUIProcessRTAS::getLatency()
{
    const int latency = isBypassed() ? 0 : plugIn().getAeffect()->initialDelay.load();
    // The exchange answers with the stored value and keeps the new one for next time: started at
    // 4095 with a core latency of 64, it answers 4095, then 64.
    return reportedLatency_.exchange(std::min(latency, kMaxReportedLatency));
}

void CTemplateNoUIProcessRTAS::setClipIndicator(bool on)
{
    CProcess::setClipIndicator(on);
    plugIn().setClipped(on);
}

void CTemplateNoUIProcessRTAS::fetchMeterValues(std::span<MeterReading> readings)
{
    const bool clipped = plugIn().isClipped();
    // The base version is called so that the value just read is not written back to the core.
    CProcess::setClipIndicator(clipped);

    auto next = readings.begin();
    for (int channel = 0; channel < getOutputCount(); ++channel) {
        if (const float level = plugIn().getMeterLevel(channel); level != kNoMeter)
            *next++ = clipped ? kClippedReading : readingOf(level);
    }
    for (int channel = 0; channel < getOutputCount(); ++channel) {
        if (const float reduction = plugIn().getGainReduction(channel); reduction != kNoMeter)
            *next++ = readingOf(reduction);
    }
}

} // namespace tonalith
