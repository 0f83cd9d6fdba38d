#pragma once

#include "platform/os/Window.h"

#include <functional>
#include <memory>
#include <span>

// What the program needs of a system beyond what the plug-in does. Everything here is for the window thread.

namespace tonalith::app {

/// Does its work until it is destroyed.
class Device {
public:
    virtual ~Device() = default;
};

struct SoundStream {
    int sampleRate;
    int channels;
    int blockFrames;
    /// [audio thread] Fills one block, whose channels are interleaved.
    std::function<void(std::span<float> block)> fill;

    int blockSamples() const noexcept { return channels * blockFrames; }
};

/// Plays the stream on the default sound device. Throws `Failure` when there is none.
std::unique_ptr<Device> openSpeaker(SoundStream stream);

/// Takes the stream's blocks as fast as a sound device would, and drops them.
std::unique_ptr<Device> openSilentSpeaker(SoundStream stream);

/// Lets the user see and work a top-level window while the message loop runs. Throws `Failure` when there
/// is no display.
std::unique_ptr<Device> openScreen(os::WindowHandle window);

/// For a run that nobody watches: lets that much time pass. Where the system allows, it does not wait: the
/// process's clock jumps, from the same start in every run, and no longer moves by itself. So the first
/// call must come before any timer is made.
void letTimePass(int milliseconds);

} // namespace tonalith::app
