/*
 * Paces a stream without a sound device: a thread calls fill at the rate that the stream's format
 * sets and discards the samples. Destroying the device stops that thread and joins it.
 */
#include "app/devices/Devices.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace tonalith::app {
namespace {

using Clock = std::chrono::steady_clock;

/// Time lost beyond this, as when the process was suspended, is not made up.
constexpr std::chrono::milliseconds kLongestCatchUp{200};

void dropBlocks(const std::stop_token& stop, const SoundStream& stream)
{
    // Dividing clock ticks, not whole seconds, keeps the fraction: 480 frames at 48000 Hz take 10
    // ms.
    const auto blockTime = Clock::duration(std::chrono::seconds(stream.blockFrames)) / stream.sampleRate;
    std::vector<float> block(stream.blockSamples());
    for (Clock::time_point due = Clock::now(); !stop.stop_requested();) {
        stream.fill(block);
        // Counting from the last due time, not from now, keeps late wake-ups from adding up.
        due = std::max(due + blockTime, Clock::now() - kLongestCatchUp);
        std::this_thread::sleep_until(due);
    }
}

class SilentSpeaker final : public Device {
public:
    explicit SilentSpeaker(SoundStream stream) : thread_(dropBlocks, std::move(stream)) {}

private:
    std::jthread thread_;
};

} // namespace

std::unique_ptr<Device> openSilentSpeaker(SoundStream stream)
{
    return std::make_unique<SilentSpeaker>(std::move(stream));
}

} // namespace tonalith::app
