#pragma once

#include "app/AudioBuffer.h"
#include "app/Instance.h"
#include "tests/module/stress/Dice.h"

#include <gtest/gtest.h>

namespace tonalith::test {

/// [audio thread] Gives an instance blocks of noise at any level, and checks what it does with them.
class RandomAudio {
public:
    static constexpr int kLongestBlock = 16384;

    RandomAudio(app::Instance& instance, Dice dice);

    /// Succeeds if every output sample was written and is finite, nothing else was written, and the thread
    /// did not allocate, free or lock.
    testing::AssertionResult render(int frames, bool inPlace);
    testing::AssertionResult renderAnyBlock();

private:
    app::AudioBuffer makeInput(int frames);

    app::Instance& instance_;
    Dice dice_;
    const app::AudioBuffer noise_;
};

} // namespace tonalith::test
