#include "core/InstanceTimer.h"

#include "platform/os/MessageLoop.h"

#include <optional>
#include <vector>

namespace tonalith {
namespace {

constexpr int kPeriodMilliseconds = 10;

std::vector<TimerClient*> liveInstances;
std::optional<os::Timer> instanceTimer;

void instanceTimerProc()
{
    // A client's host may make or destroy instances during the call, which would invalidate an iterator.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < liveInstances.size(); ++i)
        liveInstances[i]->onTimer();
}

} // namespace

void registerInstance(TimerClient& client)
{
    if (!instanceTimer)
        instanceTimer.emplace(kPeriodMilliseconds, instanceTimerProc);
    liveInstances.push_back(&client);
}

void unregisterInstance(TimerClient& client)
{
    std::erase(liveInstances, &client);
    if (liveInstances.empty())
        instanceTimer.reset();
}

} // namespace tonalith
