/*
 * Runs timers on a simulated clock, to check their rhythm and their destruction from within a
 * tick.
 */
#include "platform/os/Clock.h"
#include "platform/os/MessageLoop.h"
#include "tests/support/Environment.h"

#include <gmock/gmock.h>

namespace tonalith::os {
namespace {

TEST(Timer, TicksAtItsPeriodAndDropsWhatItMissed)
{
    const std::uint32_t start = tickCount();
    const std::int64_t startSecond = calendarSeconds();
    std::vector<std::uint32_t> ticks;
    const Timer timer(10, [&] { ticks.push_back(tickCount() - start); });

    test::advanceTime(35);
    // Ticks due from 40 to 3030 are missed here. They shrink to one late tick at 3035, and the
    // next falls on the old grid at 3040.
    test::skipTime(3000);
    test::advanceTime(5);
    EXPECT_THAT(ticks, testing::ElementsAre(10, 20, 30, 3035, 3040));
    EXPECT_EQ(calendarSeconds() - startSecond, 3);
}

TEST(Timer, ATickMayDestroyItsOwnTimerAndAnotherThatIsDue)
{
    std::string log;
    std::optional<Timer> first;
    std::optional<Timer> second;
    // The captured text is read after the timer is gone, so the callback has to outlive its timer
    // until it returns.
    first.emplace(10, [&, text = std::string(100, 'a')] {
        first.reset();
        second.reset();
        log += text;
    });
    second.emplace(10, [&] { log += 'b'; });

    test::advanceTime(50);
    EXPECT_EQ(log, std::string(100, 'a'));
    EXPECT_EQ(test::runningTimers(), 0);
}

} // namespace
} // namespace tonalith::os
