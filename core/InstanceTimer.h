#pragma once

namespace tonalith {

/// Something that wants a call on the window thread every 10 ms.
class TimerClient {
public:
    virtual ~TimerClient() = default;
    virtual void onTimer() = 0;
};

/// [window thread] One timer serves every client in the process, oldest first, and runs only while there
/// is one.
void registerInstance(TimerClient& client);
void unregisterInstance(TimerClient& client);

} // namespace tonalith
