#include "platform/os/MessageLoop.h"

#include <windows.h>

#include <set>

namespace tonalith::os {

namespace {

void dispatch(const MSG& message)
{
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace

void dispatchMessages()
{
    // A timer that takes longer than its period is always due, so its second tick ends the round.
    std::set<WPARAM> ticked;
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        if (message.message == WM_QUIT)
            return quitMessageLoop();
        dispatch(message);
        if (message.message == WM_TIMER && !ticked.insert(message.wParam).second)
            return;
    }
}

void runMessageLoop()
{
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
        dispatch(message);
}

void quitMessageLoop()
{
    PostQuitMessage(0);
}

} // namespace tonalith::os
