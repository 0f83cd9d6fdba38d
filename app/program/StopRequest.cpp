/*
 * Turns the two signals into one flag for the whole process, which wasMade reads. Since the flag
 * and the handlers are shared, objects of this class must not overlap: the end of one restores the
 * default handling for all.
 */
#include "app/program/StopRequest.h"

#include <atomic>
#include <csignal>

namespace tonalith::app {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM};

std::atomic<bool> requested = false;

void onSignal(int number)
{
    requested = true;
    std::signal(number, SIG_DFL);
}

} // namespace

StopRequest::StopRequest()
{
    // Cleared before the handlers are set, so that a signal arriving just after is not lost.
    requested = false;
    for (int number : kSignals)
        std::signal(number, onSignal);
}

StopRequest::~StopRequest()
{
    for (int number : kSignals)
        std::signal(number, SIG_DFL);
}

bool StopRequest::wasMade() const noexcept
{
    return requested;
}

} // namespace tonalith::app
