/*
 * Runs the window thread: queued messages, due timers and then paints, round after round, until
 * the loop's condition holds or a quit is requested. The plain loop and the modal one share
 * runUntil and differ in the `finished` they pass, which is also where the waiting takes place.
 */
#include "platform/os/MessageLoop.h"

#include "platform/os/linux/Modal.h"
#include "platform/os/linux/system/Desktop.h"
#include "platform/os/linux/system/Timers.h"

#include <chrono>
#include <thread>

namespace tonalith::os {

namespace {

bool quitRequested = false;

void emptyQueue()
{
    while (!desktop.queue.empty()) {
        // Copied and removed before it is handled, since a handler may queue more or run a modal
        // loop that empties this same queue.
        const QueuedMessage next = desktop.queue.front();
        desktop.queue.pop_front();
        if (next.isInput)
            routeInput(next.window, next.message);
        else
            sendMessage(next.window, next.message);
    }
}

bool runUntil(const std::function<bool(int)>& finished)
{
    for (;;) {
        dispatchMessages();
        if (quitRequested)
            return false;
        if (finished(idleMilliseconds()))
            return true;
    }
}

void allowInput(WindowHandle topLevel, bool allowed)
{
    if (WindowState* state = stateOf(topLevel))
        state->takesInput = allowed;
}

} // namespace

void dispatchMessages()
{
    emptyQueue();
    runDueTimers();
    // Ticks may post messages, and these are handled before painting.
    emptyQueue();
    updateTree(nullptr);
}

void runMessageLoop()
{
    runUntil([](int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return false;
    });
    // Cleared here and not in the modal loop, so that a quit during a dialog also ends the loop
    // around it.
    quitRequested = false;
}

void quitMessageLoop()
{
    quitRequested = true;
}

bool runModalLoop(WindowHandle owner, const std::function<bool(int)>& finished)
{
    const WindowHandle topLevel = rootWindow(owner);
    setMouseCapture(nullptr);
    allowInput(topLevel, false);
    const bool completed = runUntil(finished);
    allowInput(topLevel, true);
    return completed;
}

} // namespace tonalith::os
