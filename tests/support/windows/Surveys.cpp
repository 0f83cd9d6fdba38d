/*
 * Cuts a number of rounds to a fifth, rounded down: 12 gives 2, and 4 gives 0.
 */
#include "tests/support/Surveys.h"

namespace tonalith::test {

int surveyRounds(int usual)
{
    return usual / 5;
}

} // namespace tonalith::test
