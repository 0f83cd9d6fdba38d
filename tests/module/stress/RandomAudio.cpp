/*
 * Renders blocks of noise through an instance and reports the first rule that a block breaks. Each
 * block lies between margins filled with NAN, which show afterwards whether the output was filled
 * and whether anything spilled over. The input is cut from noise made once in the constructor, and
 * all buffers are ready before the watched call, so what the watch counts belongs to rendering.
 */
#include "tests/module/stress/RandomAudio.h"

#include "tests/module/support/Hosting.h"
#include "tests/support/RealTimeCheck.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace tonalith::test {
namespace {

using app::AudioBuffer;

/// Frames before and after each block that are not the plug-in's. The odd number misaligns the block.
constexpr int kMargin = 9;

/// A block and its margins, none of it written yet.
AudioBuffer unwritten(int channels, int frames)
{
    AudioBuffer audio(channels, frames + 2 * kMargin);
    // One fill from the first channel reaches them all, because the channels lie one after the
    // other in memory. For 2 channels and 64 frames it writes 2 * 82 samples.
    std::fill_n(audio.channel(0), channels * audio.frames(), NAN);
    return audio;
}

bool isFiniteOnlyWithinMargins(const AudioBuffer& audio)
{
    for (int channel = 0; channel < audio.channels(); ++channel) {
        for (int frame = 0; frame < audio.frames(); ++frame) {
            // With 64 frames the block is frames 9 to 72. With none, no frame is in the block and
            // all 18 must still be not finite.
            const bool isInBlock = frame >= kMargin && frame < audio.frames() - kMargin;
            if (std::isfinite(audio.channel(channel)[frame]) != isInBlock)
                return false;
        }
    }
    return true;
}

bool haveTheSameBits(const AudioBuffer& a, const AudioBuffer& b)
{
    // Bits are compared because the margins are NAN, which is unequal even to itself. Both buffers
    // must have the same shape.
    return std::memcmp(a.channel(0), b.channel(0), sizeof(float) * a.channels() * a.frames()) == 0;
}

} // namespace

RandomAudio::RandomAudio(app::Instance& instance, Dice dice)
    : instance_(instance), dice_(dice), noise_(noise(instance.channels(), kLongestBlock, 1))
{
}

testing::AssertionResult RandomAudio::render(int frames, bool inPlace)
{
    const AudioBuffer original = makeInput(frames);
    AudioBuffer input = original;
    AudioBuffer separate = unwritten(instance_.channels(), frames);
    // In place, the input is the output, so the check for a changed input applies only to separate
    // buffers.
    AudioBuffer& output = inPlace ? input : separate;

    const RealTimeViolations seen = watchRealTime(
        [&] { instance_.render(input.from(kMargin).data(), output.from(kMargin).data(), frames); });

    const std::pair<bool, const char*> faults[] = {
        {seen.allocations > 0, "allocated"},
        {seen.frees > 0, "freed"},
        {seen.locks > 0, "locked"},
        {!isFiniteOnlyWithinMargins(output), "left a sample unwritten or not finite, or wrote outside"},
        {!inPlace && !haveTheSameBits(input, original), "changed its input"},
    };
    for (const auto& [happened, what] : faults) {
        if (happened)
            return testing::AssertionFailure() << "a block of " << frames << " frames " << what;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult RandomAudio::renderAnyBlock()
{
    // The upper end is drawn first, which makes short blocks common. Empty blocks are among them.
    const int frames = dice_.between(0, dice_.oneOf({1, 64, 512, 4096}));
    return render(frames, dice_.oneIn(2));
}

AudioBuffer RandomAudio::makeInput(int frames)
{
    // Three blocks in four keep the noise as it is. At FLT_MAX, a sample beyond 1 either way would
    // overflow to infinity.
    const float level = dice_.oneIn(4) ? dice_.oneOf({0.0f, FLT_MIN, 1000.0f, FLT_MAX}) : 1;
    // Needs frames to be at most kLongestBlock, or the range would be upside down. At exactly that
    // length the start is 0.
    const int start = dice_.between(0, kLongestBlock - frames);
    AudioBuffer input = unwritten(instance_.channels(), frames);
    for (int channel = 0; channel < input.channels(); ++channel) {
        const float* from = noise_.channel(channel) + start;
        std::transform(from, from + frames, input.channel(channel) + kMargin,
                       [level](float sample) { return sample * level; });
    }
    return input;
}

} // namespace tonalith::test
