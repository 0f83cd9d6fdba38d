#pragma once

#include <array>
#include <vector>

namespace tonalith::app {

/// Mono or stereo audio, one channel after the other, as the plug-in takes it. It starts silent.
class AudioBuffer {
public:
    AudioBuffer(int channels, int frames) : channels_(channels), frames_(frames), samples_(channels * frames)
    {
    }

    int channels() const noexcept { return channels_; }
    int frames() const noexcept { return frames_; }

    float* channel(int index) noexcept { return samples_.data() + index * frames_; }
    const float* channel(int index) const noexcept { return samples_.data() + index * frames_; }

    /// Each channel from `frame` on. The second is null in mono.
    std::array<float*, 2> from(int frame) noexcept
    {
        return {channel(0) + frame, channels_ > 1 ? channel(1) + frame : nullptr};
    }

    bool operator==(const AudioBuffer&) const = default;

private:
    int channels_;
    int frames_;
    std::vector<float> samples_;
};

} // namespace tonalith::app
