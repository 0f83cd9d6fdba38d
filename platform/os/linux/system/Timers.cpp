#include "platform/os/linux/system/Timers.h"

#include "platform/os/Clock.h"
#include "platform/os/MessageLoop.h"
#include "platform/os/linux/ManualClock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>

namespace tonalith::os {

namespace {

constexpr std::int64_t kRealTime = -1;
std::atomic<std::int64_t> manualTime = kRealTime;

template <typename Clock>
std::int64_t millisecondsOn() noexcept
{
    const std::int64_t manual = manualTime.load(std::memory_order_relaxed);
    if (manual != kRealTime)
        return manual;
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

std::int64_t now() noexcept
{
    return millisecondsOn<std::chrono::steady_clock>();
}

struct RunningTimer {
    int period;
    std::int64_t due;
    std::function<void()> onTick;
};

std::mutex timersMutex;
std::map<std::uintptr_t, RunningTimer> timers;
std::uintptr_t lastTimerId = 0;

/// Finds the first due timer after `id`, moves `id` to it and sets it again. The call is a copy, made to be
/// run outside the lock and to outlive its timer.
std::function<void()> takeNextTick(std::uintptr_t& id)
{
    const std::scoped_lock lock(timersMutex);
    const std::int64_t time = now();
    for (auto entry = timers.upper_bound(id); entry != timers.end(); ++entry) {
        RunningTimer& timer = entry->second;
        if (timer.due > time)
            continue;
        id = entry->first;
        timer.due += ((time - timer.due) / timer.period + 1) * timer.period;
        return timer.onTick;
    }
    return {};
}

} // namespace

std::uint32_t tickCount() noexcept
{
    return static_cast<std::uint32_t>(now());
}

std::int64_t calendarSeconds() noexcept
{
    return millisecondsOn<std::chrono::system_clock>() / 1000;
}

void setManualTime(std::int64_t milliseconds)
{
    manualTime.store(milliseconds, std::memory_order_relaxed);
}

Timer::Timer(int periodMilliseconds, std::function<void()> onTick)
{
    const int period = std::max(periodMilliseconds, 1);
    const std::scoped_lock lock(timersMutex);
    id_ = ++lastTimerId;
    timers.emplace(id_, RunningTimer{period, now() + period, std::move(onTick)});
}

Timer::~Timer()
{
    const std::scoped_lock lock(timersMutex);
    timers.erase(id_);
}

void runDueTimers()
{
    std::uintptr_t id = 0;
    while (const auto tick = takeNextTick(id))
        tick();
}

std::optional<std::int64_t> nextTimerTick()
{
    const std::scoped_lock lock(timersMutex);
    std::optional<std::int64_t> earliest;
    for (const auto& [id, timer] : timers)
        earliest = std::min(earliest.value_or(timer.due), timer.due);
    return earliest;
}

int timerCount()
{
    const std::scoped_lock lock(timersMutex);
    return static_cast<int>(timers.size());
}

int idleMilliseconds()
{
    // Waking costs more than an idle tick does, so the timers share one beat, as they do on Windows.
    constexpr int kBeat = 10;
    return static_cast<int>(kBeat - now() % kBeat);
}

} // namespace tonalith::os
