#pragma once

namespace tonalith::test {

/// How many of a long survey's `usual` rounds to do: fewer under Wine, which may have to emulate the
/// processor.
int surveyRounds(int usual);

} // namespace tonalith::test
