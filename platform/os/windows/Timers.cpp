#include "platform/os/Clock.h"
#include "platform/os/MessageLoop.h"

#include <windows.h>

#include <ctime>
#include <map>
#include <mutex>

namespace tonalith::os {

namespace {

struct RunningTimer {
    /// The system's ids are unique within a thread only.
    DWORD thread;
    UINT_PTR systemId;
    std::function<void()> onTick;
};

struct TimerList {
    std::mutex mutex;
    std::map<std::uintptr_t, RunningTimer> running;
    std::uintptr_t lastId = 0;
};

/// Made first and destroyed last, since other static objects may own timers.
[[gnu::init_priority(101)]] TimerList timers;

/// A copy, made to be run outside the lock and to outlive its timer.
std::function<void()> findTick(UINT_PTR systemId)
{
    const std::scoped_lock lock(timers.mutex);
    for (const auto& [id, timer] : timers.running) {
        if (timer.systemId == systemId && timer.thread == GetCurrentThreadId())
            return timer.onTick;
    }
    return {};
}

void CALLBACK timerProcedure(HWND, UINT, UINT_PTR systemId, DWORD)
{
    try {
        if (const auto tick = findTick(systemId))
            tick();
        else
            KillTimer(nullptr, systemId); // Destroyed on another thread, which could not stop it.
    } catch (...) {
        // An exception cannot pass through the system's code.
    }
}

/// For the rest of the process, whatever the host unloads.
void keepModuleLoaded()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<const wchar_t*>(&timers), &module);
}

} // namespace

std::uint32_t tickCount() noexcept
{
    return GetTickCount();
}

std::int64_t calendarSeconds() noexcept
{
    return _time64(nullptr);
}

Timer::Timer(int periodMilliseconds, std::function<void()> onTick)
{
    const std::scoped_lock lock(timers.mutex);
    id_ = ++timers.lastId;
    const UINT_PTR systemId = SetTimer(nullptr, 0, periodMilliseconds, timerProcedure);
    timers.running.emplace(id_, RunningTimer{GetCurrentThreadId(), systemId, std::move(onTick)});
}

Timer::~Timer()
{
    std::unique_lock lock(timers.mutex);
    const auto entry = timers.running.extract(id_);
    lock.unlock();

    // Only its own thread can stop a timer. Otherwise one more tick comes, and must find its procedure.
    if (entry.mapped().thread == GetCurrentThreadId())
        KillTimer(nullptr, entry.mapped().systemId);
    else
        keepModuleLoaded();
}

} // namespace tonalith::os
