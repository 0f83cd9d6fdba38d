#pragma once

#include <cstdint>
#include <functional>

namespace tonalith::os {

/// [window thread] Delivers what is waiting (posted messages, input, paints, due timers), and returns.
void dispatchMessages();

/// [window thread] Delivers messages, sleeping in between, until `quitMessageLoop` is called.
void runMessageLoop();

/// [window thread] Ends `runMessageLoop`, and cancels a file dialog that is open inside it.
void quitMessageLoop();

/// A periodic call from the message loop, which needs no window. Ticks that are missed are dropped.
/// Make and destroy it on the window thread: Windows ties a timer to the thread that set it.
class Timer {
public:
    /// `onTick` may destroy the timer. It is entered again if it runs a loop itself, as a file dialog does.
    Timer(int periodMilliseconds, std::function<void()> onTick);
    ~Timer();

    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

private:
    std::uintptr_t id_;
};

} // namespace tonalith::os
