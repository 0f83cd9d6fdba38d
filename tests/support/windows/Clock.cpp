#include "tests/support/BackEnd.h"
#include "tests/support/Environment.h"
#include "tests/support/windows/Imports.h"
#include "tests/support/windows/SystemClock.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

namespace tonalith::test {

namespace {

struct ManualTimer {
    UINT period;
    std::int64_t due;
    TIMERPROC procedure;
};

std::atomic<std::int64_t> now = 0;

/// Made first and destroyed last, since other static objects may own timers.
[[gnu::init_priority(101)]] std::mutex timersMutex;
// Ordered by id, which takeNextTick relies on to go through the timers once.
[[gnu::init_priority(101)]] std::map<UINT_PTR, ManualTimer> timers;
// Ids start at 1, since SetTimer returns 0 for failure and setTime begins its search at 0.
UINT_PTR lastTimerId = 0;

DWORD WINAPI manualTickCount()
{
    // Wraps at 32 bits, as GetTickCount does.
    return static_cast<DWORD>(now);
}

std::int64_t manualSeconds(std::int64_t* copy)
{
    const std::int64_t seconds = now / 1000;
    return copy ? *copy = seconds : seconds;
}

UINT_PTR WINAPI setManualTimer(HWND, UINT_PTR, UINT period, TIMERPROC procedure)
{
    const std::scoped_lock lock(timersMutex);
    timers[++lastTimerId] = {period, now + period, procedure};
    return lastTimerId;
}

BOOL WINAPI killManualTimer(HWND, UINT_PTR id)
{
    const std::scoped_lock lock(timersMutex);
    return timers.erase(id) != 0;
}

/// Finds the first due timer after `id`, moves `id` to it and sets it again.
TIMERPROC takeNextTick(UINT_PTR& id)
{
    const std::scoped_lock lock(timersMutex);
    for (auto& [timerId, timer] : timers) {
        if (timerId > id && timer.due <= now) {
            id = timerId;
            // Steps over missed ticks and keeps the rhythm: with a period of 10, due at 100 and
            // now at 135, the next is due at 140. The period must not be 0.
            timer.due += ((now - timer.due) / timer.period + 1) * timer.period;
            return timer.procedure;
        }
    }
    return nullptr;
}

template <typename Function>
void choose(bool manual, const wchar_t* library, const char* name, Function* standIn)
{
    Function* const system = redirect(library, name, standIn);
    if (!manual)
        redirect(library, name, system);
}

bool chooseClock(bool manual)
{
    choose(manual, L"kernel32", "GetTickCount", manualTickCount);
    choose(manual, L"msvcrt", "_time64", manualSeconds);
    choose(manual, L"user32", "SetTimer", setManualTimer);
    choose(manual, L"user32", "KillTimer", killManualTimer);
    return manual;
}

// Runs while static objects are being made, so the clock is already manual when main starts.
const bool manualFromTheStart = chooseClock(true);

} // namespace

SystemClock::SystemClock()
{
    chooseClock(false);
}

SystemClock::~SystemClock()
{
    // A timer must be stopped under the clock it was started with, as KillTimer goes to whichever
    // is in place.
    chooseClock(true);
}

void backend::setTime(std::int64_t milliseconds)
{
    now = milliseconds;
    UINT_PTR id = 0;
    // The lock is free again while a procedure runs, so it may set or kill timers. Each timer
    // ticks at most once here, because `id` only rises.
    while (const TIMERPROC procedure = takeNextTick(id))
        procedure(nullptr, WM_TIMER, id, manualTickCount());
}

std::optional<std::int64_t> backend::nextTimerTick()
{
    const std::scoped_lock lock(timersMutex);
    // The map is sorted by id and not by time, so all timers are compared.
    const auto earliest = std::min_element(timers.begin(), timers.end(), [](const auto& a, const auto& b) {
        return a.second.due < b.second.due;
    });
    return earliest == timers.end() ? std::nullopt : std::optional(earliest->second.due);
}

int runningTimers()
{
    const std::scoped_lock lock(timersMutex);
    return static_cast<int>(timers.size());
}

} // namespace tonalith::test
