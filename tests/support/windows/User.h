#pragma once

namespace tonalith::test {

/// Ends the turn that `backend::claimScreen` began, if any, with no key or button held and the pointer out of
/// the way.
void releaseScreen();

} // namespace tonalith::test
