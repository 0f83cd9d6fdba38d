/*
 * Plays blocks that a background reader has filled ahead: `play` takes the oldest, has the plug-in
 * render it in place, interleaves it and only then gives it back to the reader. The first plug-in
 * error is kept, and every later block is silence.
 */
#include "app/Player.h"

#include "app/Failure.h"

#include <algorithm>
#include <bit>

namespace tonalith::app {
namespace {

int blockFramesAt(int sampleRate)
{
    constexpr unsigned kBlocksPerSecond = 100;
    constexpr unsigned kShortest = 64;
    constexpr unsigned kLongest = 8192;
    // The power of two at or above a hundredth of a second, within the limits: 44100 / 100 = 441
    // gives 512, about 11.6 ms, and 96000 gives 1024.
    return static_cast<int>(std::clamp(std::bit_ceil(sampleRate / kBlocksPerSecond), kShortest, kLongest));
}

void interleave(const AudioBuffer& audio, std::span<float> block) noexcept
{
    for (int channel = 0; channel < audio.channels(); ++channel) {
        for (int frame = 0; frame < audio.frames(); ++frame)
            block[frame * audio.channels() + channel] = audio.channel(channel)[frame];
    }
}

} // namespace

Player::Player(AudioLoop& loop, Instance& instance)
    : instance_(instance), blockFrames_(blockFramesAt(loop.format().sampleRate)), input_(loop, blockFrames_)
{
}

bool Player::play(std::span<float> block) noexcept
{
    AudioBuffer* audio = input_.front();
    if (!audio || !render(*audio)) {
        std::fill(block.begin(), block.end(), 0.0f);
        return false;
    }
    interleave(*audio, block);
    input_.pop();
    return true;
}

// `Instance::render` would throw, and so allocate.
bool Player::render(AudioBuffer& audio) noexcept
{
    const auto channels = audio.from(0);
    if (error_ == kNoError)
        error_ =
            instance_.call(&PlugInCalls::renderRealTime, channels.data(), channels.data(), audio.frames());
    return error_ == kNoError;
}

std::exception_ptr Player::failure() const
{
    // An error from the plug-in hides one from the reader.
    return error_ == kNoError ? input_.failure() : std::make_exception_ptr(PlugInFailure(error_));
}

} // namespace tonalith::app
