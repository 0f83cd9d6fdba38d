#pragma once

#include <random>
#include <vector>

namespace tonalith::test {

/// White noise between -1 and 1, the same for the same seed.
inline std::vector<double> randomSignal(int frames, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> sample(-1, 1);
    std::vector<double> signal(frames);
    for (double& value : signal)
        value = sample(generator);
    return signal;
}

} // namespace tonalith::test
