/*
 * Plays the looped input through a real-time instance while its editor window is open. The sound
 * device pulls blocks from the player through a callback, while this thread runs the message loop.
 * A timer on that loop polls for a stop request or a playing failure, and ends the loop on either.
 */
#include "app/program/Play.h"

#include "app/EditorWindow.h"
#include "app/Failure.h"
#include "app/Player.h"
#include "app/devices/Devices.h"
#include "app/program/StopRequest.h"

namespace tonalith::app {
namespace {

constexpr int kWatchMilliseconds = 50;

std::unique_ptr<Device> startSound(Player& player, const AudioFormat& format, const Console& console)
{
    // The callback holds a reference to the player, so the player must outlive the device that is
    // returned.
    const SoundStream stream{format.sampleRate, format.channels, player.blockFrames(),
                             [&player](std::span<float> block) { player.play(block); }};
    try {
        return openSpeaker(stream);
    } catch (const Failure& failure) {
        console.complain() << "playing silently: " << failure.what() << '\n';
        return openSilentSpeaker(stream);
    }
}

} // namespace

void play(const PlayOptions& options, const Console& console)
{
    AudioLoop loop(options.input);
    const AudioFormat& format = loop.format();

    const PlugInModule module;
    Instance instance(module.type(TypeKind::realTime, format.channels), format.sampleRate);
    applySettings(options.settings, instance, {{options.input, "the input"}});

    const StopRequest stopRequest;
    // Declared outside the block below, so that the speaker, whose callback uses it, is destroyed
    // first. The failure can then still be read after the window has gone.
    Player player(loop, instance);
    {
        const EditorWindow window(instance, os::quitMessageLoop);
        const auto screen = openScreen(window.handle());
        const auto speaker = startSound(player, format, console);
        const os::Timer watch(kWatchMilliseconds, [&] {
            if (stopRequest.wasMade() || player.failure())
                os::quitMessageLoop();
        });
        os::runMessageLoop();
    }

    saveBank(options.settings, instance);
    if (const std::exception_ptr failure = player.failure())
        std::rethrow_exception(failure);
}

} // namespace tonalith::app
