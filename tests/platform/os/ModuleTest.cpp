/*
 * Checks resource lookup and the loading of a second module, which shares the program's clock,
 * windows and settings but brings resources of its own. The guest module is entered and left
 * through its one function, visit.
 */
#include "platform/os/Module.h"

#include "platform/os/Clock.h"
#include "platform/os/Resources.h"
#include "platform/os/Settings.h"
#include "tests/support/Environment.h"
#include "tests/support/TestWindow.h"

#include <gtest/gtest.h>

namespace tonalith::os {
namespace {

TEST(Resources, AreFoundByNameAndTypeInAnyLetterCaseWithEveryByte)
{
    EXPECT_EQ(loadResourceText("layout", "xml"), "<a/>\r\n");
    EXPECT_EQ(loadResourceText("LAYOUT", "Xml"), "<a/>\r\n");
    EXPECT_EQ(findResource("101", "PNG"), std::string_view("x\0\xffy", 4));

    EXPECT_FALSE(loadResourceText("layout", "png"));
    EXPECT_FALSE(loadResourceText("lay", "xml"));
    EXPECT_FALSE(findResource("10", "png"));
}

TEST(Module, SharesTheProgramsClockAndWindowsButNotItsResources)
{
    test::TestWindow host;
    const Module module(programFolder() / moduleFileName("Guest"));
    EXPECT_FALSE(module.find<void()>("missing"));
    const auto visit = module.find<void(void*)>("visit");
    ASSERT_TRUE(visit);

    visit(host.handle());
    test::advanceTime(25);
    // The guest ticks every 10 ms, so after 25 ms its last note is 5 ms old. Its key "guest" comes
    // from its own layout resource, not from the program's.
    EXPECT_EQ(readSetting("guest", 100), std::to_string(tickCount() - 5));

    host.click({15, 27});
    const auto presses = host.received(MessageType::mouseDown);
    ASSERT_EQ(presses.size(), 1u);
    // The guest forwards the press unchanged, so the position is still relative to its corner:
    // {15, 27} less {10, 20}.
    EXPECT_EQ(presses[0].position, (Point{5, 7}));

    // The guest must go while its module is still loaded, since its timer calls code in there.
    visit(nullptr);
    EXPECT_EQ(test::runningTimers(), 0);
}

TEST(Module, AMissingOneIsReportedByName)
{
    try {
        const Module module(test::scratchFolder() / moduleFileName("Absent"));
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Absent"), std::string::npos);
    }
}

} // namespace
} // namespace tonalith::os
