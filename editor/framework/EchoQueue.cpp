/*
 * Hands echoes from other threads to the window thread through one list under a mutex. The stored
 * thread id doubles as the open flag: without it `post` drops what it gets, and `drain` later
 * takes the kept echoes out oldest first.
 */
#include "editor/framework/EchoQueue.h"

namespace tonalith {

void EchoQueue::open()
{
    const std::scoped_lock lock(mutex_);
    windowThread_ = std::this_thread::get_id();
}

void EchoQueue::close()
{
    const std::scoped_lock lock(mutex_);
    windowThread_.reset();
    waiting_.clear();
}

bool EchoQueue::post(const Echo& echo)
{
    const std::scoped_lock lock(mutex_);
    if (!windowThread_ || echo.id < 0 || echo.id >= kIdLimit)
        return false;
    // This comes before the thread test, because a waiting older echo would otherwise overwrite
    // what the window thread is about to show.
    std::erase_if(waiting_,
                  [&](const Echo& older) { return older.kind == echo.kind && older.id == echo.id; });
    if (windowThread_ == std::this_thread::get_id())
        return true;
    waiting_.push_back(echo);
    return false;
}

bool EchoQueue::isWindowThread()
{
    const std::scoped_lock lock(mutex_);
    return windowThread_ == std::this_thread::get_id();
}

void EchoQueue::drain(const std::function<void(const Echo&)>& show)
{
    // One at a time, because showing an echo may replace one that waits behind it.
    for (std::size_t remaining = size(); remaining > 0; --remaining) {
        // The lock is free again while `show` runs, so it may post. The list can then be shorter
        // than first counted, hence the empty answer.
        if (const std::optional<Echo> echo = takeOldest())
            show(*echo);
    }
}

std::size_t EchoQueue::size()
{
    const std::scoped_lock lock(mutex_);
    return waiting_.size();
}

std::optional<Echo> EchoQueue::takeOldest()
{
    const std::scoped_lock lock(mutex_);
    if (waiting_.empty())
        return std::nullopt;
    const Echo oldest = waiting_.front();
    waiting_.erase(waiting_.begin());
    return oldest;
}

} // namespace tonalith
