#pragma once

#include <string>
#include <variant>

namespace tonalith::bench {

/// A time budget in seconds.
struct Budget {
    double seconds;
};

/// A speed that the product must reach: the time of one iteration of `benchmark`, divided by that of
/// a peer benchmark in the same run or by a budget, is at most `limit`.
///
/// Benchmarks are named as they were registered, with their arguments ("Fft/1024"). Their time is
/// the CPU time, or the time they report themselves when they use manual timing.
struct Bar {
    std::string title;
    std::string benchmark;
    std::variant<std::string, Budget> reference;
    double limit;
};

/// Adds a line to the table that ends the run. Answers true, so that it can initialise a constant.
bool addBar(Bar bar);

} // namespace tonalith::bench
