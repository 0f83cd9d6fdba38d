#pragma once

#include "app/AudioSource.h"

#include <array>
#include <random>

namespace tonalith::app {

/// Eight seconds of plucked notes over pink noise, in stereo at 48 kHz and a modest level. There is
/// something to hear in every band, it loops cleanly, and it is the same every time.
class TestSignal final : public AudioSource {
public:
    AudioFormat format() const override;
    int read(AudioBuffer& buffer) override;

private:
    /// The sum of random values that are each held twice as long as the one before.
    class PinkNoise {
    public:
        explicit PinkNoise(unsigned seed) : random_(seed) {}
        double next();

    private:
        double white();

        std::minstd_rand random_;
        std::array<double, 11> octaves_{};
        unsigned count_ = 0;
    };

    std::array<PinkNoise, 2> noise_{PinkNoise(1), PinkNoise(20'000)};
    int position_ = 0;
};

} // namespace tonalith::app
