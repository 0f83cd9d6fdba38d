#pragma once

// Choices of the user's that only Windows offers, which a test may make for itself.

namespace tonalith::test {

/// The size of the rectangle, centred on a first press, within which a second press is a double click, as the
/// product reads it from the system, for the rest of the running test. Until then it is the system's own. The
/// system itself still counts double clicks within its own rectangle, which a second press that lands where
/// the first did never leaves.
void setDoubleClickArea(int width, int height);

} // namespace tonalith::test
