#pragma once

namespace tonalith::test {

/// While it lives, the clocks and new timers are the system's own again.
class SystemClock {
public:
    SystemClock();
    ~SystemClock();
};

} // namespace tonalith::test
