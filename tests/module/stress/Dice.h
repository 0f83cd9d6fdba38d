#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace tonalith::test {

/// Random choices, the same for the same seed. Each thread has its own.
class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}

    /// Both ends are included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(generator_); }
    bool oneIn(int count) { return between(1, count) == 1; }

    template <typename Choices>
    auto oneOf(const Choices& choices)
    {
        return std::begin(choices)[between(0, static_cast<int>(std::size(choices)) - 1)];
    }

    template <typename T>
    T oneOf(std::initializer_list<T> choices)
    {
        return oneOf<std::initializer_list<T>>(choices);
    }

    /// Dice for someone else.
    Dice another() { return Dice(generator_()); }

private:
    std::mt19937 generator_;
};

} // namespace tonalith::test
