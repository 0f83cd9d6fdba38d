/*
 * Checks the Windows side of the os layer by acting through its functions and types, then asking
 * the Win32 API or a second thread what came of it. Where a lifetime matters, the object sits in
 * an optional or an inner scope, so that the test can end it at a chosen moment and look again.
 * The settings tests work on the registry and on a lock shared between threads, the others on
 * timers, window classes and bitmaps.
 */
#include "platform/os/Clock.h"
#include "platform/os/MessageLoop.h"
#include "platform/os/Settings.h"
#include "platform/os/windows/Native.h"
#include "tests/support/TestWindow.h"
#include "tests/support/windows/SystemClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>

namespace tonalith::os {
namespace {

TEST(Windows, ASettingIsAStringValueOfTheUsersKey)
{
    ASSERT_TRUE(writeSetting("globals", "{}"));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Quorvane\\Tonalith", &key), ERROR_SUCCESS);
    BYTE text[8] = {};
    DWORD type = 0;
    DWORD size = sizeof text;
    EXPECT_EQ(RegQueryValueExA(key, "globals", nullptr, &type, text, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD{REG_SZ});
    // The stored size counts the closing null, so "{}" comes back as three bytes.
    EXPECT_EQ(std::string(text, text + size), std::string("{}", 3));

    // The value now holds four bytes of another type, which must read as no setting at all.
    RegSetValueExA(key, "Path", 0, REG_DWORD, text, sizeof(DWORD));
    EXPECT_FALSE(readSetting("Path", 100));
    RegCloseKey(key);
}

// Another process waits on the same named mutex, as another thread does.
TEST(Windows, TheSettingsAreChangedOnlyOnceTheirHolderLetsThemGo)
{
    using namespace std::chrono_literals;
    std::optional<SettingsLock> held(std::in_place);
    std::future<void> other = std::async(std::launch::async, [] { const SettingsLock lock; });
    // This must not be an ASSERT: returning early would destroy `other` first, whose destructor
    // waits for a thread that is itself waiting for `held`.
    EXPECT_EQ(other.wait_for(200ms), std::future_status::timeout) << "it went on while they were held";
    held.reset();
    EXPECT_EQ(other.wait_for(10s), std::future_status::ready);
}

TEST(Windows, TheSystemsTimerTicksInTheLoopUntilItIsDestroyed)
{
    // Without this the clock would stand still and the loop would never see a tick.
    const test::SystemClock systemClock;
    const std::uint32_t start = tickCount();
    int ticks = 0;
    std::optional<Timer> timer;
    timer.emplace(10, [&] {
        if (++ticks == 3) {
            timer.reset();
            quitMessageLoop();
        }
    });
    runMessageLoop();
    EXPECT_GT(tickCount(), start);

    // Three periods pass, time enough for a timer that was still alive to leave a WM_TIMER for
    // this thread.
    Sleep(30);
    MSG message;
    EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE));
}

TEST(Windows, AClassStaysRegisteredUntilItsLastHolderGoes)
{
    const auto registered = [] {
        WNDCLASSW description;
        return GetClassInfoW(thisModule(), L"Shared", &description) != 0;
    };
    std::optional<WindowClass> first("Shared");
    std::optional<WindowClass> second("Shared");
    // The holder made first goes first, so the class must not depend on the one that registered
    // it.
    first.reset();
    EXPECT_TRUE(registered());
    second.reset();
    EXPECT_FALSE(registered());
}

TEST(Windows, ASurfaceThatWasShownIsReleased)
{
    void* section = nullptr;
    {
        Surface surface({20, 20});
        section = surface.nativeHandle();
        present(test::TestWindow().handle(), surface, surface.bounds());
        EXPECT_EQ(GetObjectType(section), DWORD{OBJ_BITMAP});
    }
    // GetObjectType gives 0 for a handle that no longer names an object. GDI does not delete a
    // bitmap that is still selected into a device context, so `present` must not leave it in one.
    EXPECT_EQ(GetObjectType(section), 0u);
}

} // namespace
} // namespace tonalith::os
