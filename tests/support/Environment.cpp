/*
 * Runs the test program and gives its tests a private folder and a clock that moves only on
 * request. A listener enters the world before the first suite and replaces it between tests, while
 * the time functions step the shared `now`, hand it to the back end and run the message loop.
 */
#include "tests/support/Environment.h"

#include "platform/os/MessageLoop.h"
#include "tests/support/BackEnd.h"

#include <gmock/gmock.h>

#include <atomic>
#include <random>

namespace tonalith::test {

namespace fs = std::filesystem;

namespace {

/// Every run starts at the same whole second.
std::atomic<std::int64_t> now = 1'000'000;

// The clock is set before the loop runs, so that handlers already see the new time.
void runLoopAt(std::int64_t time)
{
    now = time;
    backend::setTime(time);
    os::dispatchMessages();
}

const fs::path& world()
{
    // The random number keeps test programs that run side by side out of each other's folders.
    static const fs::path folder =
        fs::temp_directory_path() / ("tonalith-test-" + std::to_string(std::random_device()()));
    return folder;
}

/// Keeps a fresh world in place from before the first suite's set-up until the end.
class WorldKeeper : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override { enter(); }
    void OnTestProgramEnd(const testing::UnitTest&) override { leave(); }

    void OnTestStart(const testing::TestInfo&) override
    {
        // The first test uses the world made at program start, with whatever its suite's set-up
        // put there.
        if (std::exchange(used_, true)) {
            leave();
            enter();
        }
    }

    static void enter()
    {
        // This also makes the world folder itself, which enterWorld builds upon.
        fs::create_directories(scratchFolder());
        backend::enterWorld(world());
        backend::setTime(now);
    }

    static void leave()
    {
        backend::leaveWorld();
        std::error_code ignored;
        fs::remove_all(world(), ignored);
    }

    bool used_ = false;
};

} // namespace

fs::path scratchFolder()
{
    return world() / "scratch";
}

void advanceTime(int milliseconds)
{
    // With a timer every 40 ms, advancing by 100 stops at 40, 80 and 100: the tick at 120 is
    // clamped to the end. Advancing by 0 still runs the loop once, and a negative step would break
    // clamp's bounds.
    const std::int64_t end = now + milliseconds;
    do
        runLoopAt(std::clamp<std::int64_t>(backend::nextTimerTick().value_or(end), now, end));
    while (now < end);
}

void skipTime(std::int64_t milliseconds)
{
    runLoopAt(now + milliseconds);
}

} // namespace tonalith::test

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // The listeners take ownership, and must have the keeper before the run starts.
    testing::UnitTest::GetInstance()->listeners().Append(new tonalith::test::WorldKeeper);
    return RUN_ALL_TESTS();
}
