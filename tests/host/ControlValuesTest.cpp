/*
 * Checks how values map onto the host's signed 32-bit controls and back, and how a control's
 * position becomes a core parameter.
 */
#include "host/ControlValues.h"

#include <gtest/gtest.h>

namespace tonalith::test {
namespace {

TEST(ControlValues, SpanAllThirtyTwoBitsWithoutWrapping)
{
    struct Case {
        float value;
        float min;
        float max;
        ControlValue control;
        float back;
    };
    // A quarter of the range is 2^30 steps above INT32_MIN, hence -(1 << 30). Values outside the
    // range stop at its ends, and a minimum above the maximum turns the direction round.
    const Case cases[] = {
        {0.5f, 0, 1, 0, 0.5f},     {0.25f, 0, 1, -(1 << 30), 0.25f},
        {-3, 0, 1, INT32_MIN, 0},  {7, 0, 1, INT32_MAX, 1},
        {5, 10, 0, 0, 5},          {12, 10, 0, INT32_MIN, 10},
        {-1, 10, 0, INT32_MAX, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toControlValue(c.value, c.min, c.max), c.control) << c.value;
        EXPECT_EQ(fromControlValue(c.control, c.min, c.max), c.back) << c.value;
    }
}

TEST(ControlValues, OnlyFiveItemsAreSpacedDifferentlyInTheCore)
{
    // With five items the middle one, index 2, is 2/5 and the last is 4/5.
    EXPECT_EQ(controlValueToParameter(0, 5), 0.4f);
    EXPECT_EQ(controlValueToParameter(INT32_MAX, 5), 0.8f);
    EXPECT_EQ(controlValueToParameter(0, 8), 0.5f);
}

} // namespace
} // namespace tonalith::test
