#pragma once

#include <ostream>

namespace tonalith::app {

/// Where a command writes.
struct Console {
    std::ostream& out;
    std::ostream& errors;
    /// Someone is watching `errors`, so it may show progress.
    bool isTerminal = false;

    /// Starts a line that tells of a problem.
    std::ostream& complain() const { return errors << "tonalith: "; }
};

} // namespace tonalith::app
