/*
 * Runs a publishing thread against a reading one to check that values and heap objects cross over
 * whole and in order. An edition is an array filled with a single number, so a mixture of two
 * editions is visible at once. The reader loops under the real-time check until the final number
 * arrives. The last test follows ownership on a single thread through a reference count.
 */
#include "dsp/Handover.h"
#include "dsp/LatestValue.h"
#include "tests/support/RealTimeCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace tonalith::test {
namespace {

constexpr int kEditions = 20000;

/// Whole only when all its numbers agree.
using Edition = std::array<int, 32>;

Edition edition(int number)
{
    Edition result;
    result.fill(number);
    return result;
}

/// Reads until the last edition arrives, as an audio thread would.
void expectWholeEditionsInOrder(const std::function<const Edition&()>& read)
{
    // Results are gathered in a flag, and the gtest checks wait until the measured section has
    // ended.
    bool sound = true;
    const int violations = realTimeViolations([&] {
        for (int last = 0; last < kEditions;) {
            const Edition& seen = read();
            // Seeing an edition again is fine and skipping some is too; going backwards is not.
            sound = sound && seen == edition(seen[0]) && seen[0] >= last;
            last = seen[0];
        }
    });
    EXPECT_TRUE(sound);
    EXPECT_EQ(violations, 0);
}

TEST(LatestValue, AudioThreadSeesWholeValuesInOrderAndEndsOnTheLast)
{
    LatestValue<Edition> slots(edition(0));
    const std::jthread designer([&] {
        for (int number = 1; number <= kEditions; ++number)
            slots.publish(edition(number));
    });
    expectWholeEditionsInOrder([&]() -> const Edition& {
        slots.take();
        return slots.current();
    });
    EXPECT_FALSE(slots.take());
}

TEST(Handover, AudioThreadSeesWholeObjectsInOrderAndNeverFrees)
{
    Handover<Edition> handover;
    // Published before the thread starts, so that current() has an object to return on the first
    // read.
    handover.publish(std::make_unique<Edition>(edition(0)));
    const std::jthread designer([&] {
        for (int number = 1; number <= kEditions; ++number)
            handover.publish(std::make_unique<Edition>(edition(number)));
    });
    expectWholeEditionsInOrder([&]() -> const Edition& { return *handover.current(); });
}

TEST(Handover, ObjectLivesUntilTheAudioThreadLetsGo)
{
    const auto token = std::make_shared<int>();
    Handover<std::shared_ptr<int>> handover;
    handover.publish(std::make_unique<std::shared_ptr<int>>(token));
    handover.current();

    handover.publish(std::make_unique<std::shared_ptr<int>>());
    // One count is the token and the other the first object, which current() has taken up, so
    // publishing a successor must not free it.
    EXPECT_EQ(token.use_count(), 2);

    // Both calls are needed, in this order: current() moves on to the new object, and collect()
    // can then destroy the old one.
    handover.current();
    handover.collect();
    EXPECT_EQ(token.use_count(), 1);
}

} // namespace
} // namespace tonalith::test
