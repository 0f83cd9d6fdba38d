#pragma once

#include <ostream>

namespace tonalith::app {

/// `tonalith info`: the effect types, and the controls with the values that `--set` takes for them.
void printInfo(std::ostream& out);

} // namespace tonalith::app
