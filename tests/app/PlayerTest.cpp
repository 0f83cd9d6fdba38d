/*
 * Plays files of noise through a real-time instance with flat settings and compares the result
 * with the source. `Playback` sets up the chain of module, loop, instance and player, and the
 * tests pull blocks from it. They cover looping, allocation, a file that shrinks during playback
 * and one with no audio.
 */
#include "app/Player.h"

#include "app/AudioWriter.h"
#include "app/Failure.h"
#include "tests/module/support/Hosting.h"
#include "tests/support/Environment.h"
#include "tests/support/RealTimeCheck.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tonalith::test {
namespace {

using app::AudioBuffer;

std::filesystem::path fileWith(const AudioBuffer& audio)
{
    // The name is fixed, and the test that cuts the file short finds it by that name.
    const std::filesystem::path path = scratchFolder() / "loop.wav";
    app::AudioWriter writer(path, {kHostRate, audio.channels(), {}, SF_FORMAT_WAV | SF_FORMAT_FLOAT});
    writer.write(audio, 0, audio.frames());
    writer.commit();
    return path;
}

/// A file that plays through a real-time instance with flat settings.
struct Playback {
    explicit Playback(const AudioBuffer& audio)
        : loop(fileWith(audio)), instance(module.type(TypeKind::realTime, audio.channels()), kHostRate)
    {
    }

    /// Waits for the reader, which a sound device never outruns as a test does. False after a failure.
    bool playBlock()
    {
        // A false answer means either that no block is ready yet or that playback has failed, and
        // only `failure` tells the two apart.
        while (!player.play(block)) {
            if (player.failure())
                return false;
            std::this_thread::yield();
        }
        return true;
    }

    // The order matters: the instance is made from the module, and the player, which refers to
    // loop and instance, is destroyed before them.
    app::PlugInModule module;
    app::AudioLoop loop;
    app::Instance instance;
    app::Player player{loop, instance};
    std::vector<float> block = std::vector<float>(instance.channels() * player.blockFrames());
};

TEST(Player, LoopsAFileOfAnyLengthWithoutAGap)
{
    // Lengths below a block, below the reader's piece, exactly that, and beyond the ring.
    for (const auto& [channels, frames] : {std::pair{1, 1}, {2, 1000}, {1, 32768}, {2, 70001}}) {
        const AudioBuffer audio = noise(channels, frames);
        Playback playback(audio);
        float worst = 0;
        for (int sample = 0; sample < channels * 150'000;) {
            ASSERT_TRUE(playback.playBlock());
            for (const float played : playback.block) {
                // `sample` counts interleaved values. With 2 channels and 1000 frames, value 2003
                // is channel 1 of frame 1001, which wraps to frame 1 of the file.
                const float wanted = audio.channel(sample % channels)[sample / channels % frames];
                worst = std::max(worst, std::abs(played - wanted));
                ++sample;
            }
        }
        EXPECT_LT(worst, 2e-6) << frames << " frames";
    }
}

TEST(Player, NeverAllocatesOnTheAudioThread)
{
    Playback playback(noise(2, 40000));
    const auto playPastTheEnd = [&] {
        for (int block = 0; block < 200; ++block)
            playback.player.play(playback.block);
    };
    EXPECT_EQ(realTimeViolations(playPastTheEnd), 0);
}

TEST(Player, FallsSilentAndTellsWhenTheFileIsCutShort)
{
    Playback playback(noise(2, 200'000));
    std::filesystem::resize_file(scratchFolder() / "loop.wav", 1000);
    // The limit of 1000 blocks ends the test even if no failure is ever reported.
    for (int block = 0; block < 1000 && playback.playBlock(); ++block) {
    }
    // The call that reports the failure must also have cleared the block, or old audio would sound
    // once more.
    EXPECT_THAT(playback.block, testing::Each(0.0f));
    ASSERT_TRUE(playback.player.failure());
    EXPECT_THROW(std::rethrow_exception(playback.player.failure()), app::Failure);
}

TEST(Player, RefusesAFileWithoutAudio)
{
    EXPECT_THROW(app::AudioLoop(fileWith(AudioBuffer(2, 0))), app::Failure);
}

} // namespace
} // namespace tonalith::test
