#pragma once

#include <SDL.h>

#include <string>

namespace tonalith::app {

/// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    /// Throws `Failure`, with `complaint` and SDL's reason.
    Subsystem(Uint32 flag, const std::string& complaint);
    ~Subsystem();

    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

private:
    Uint32 flag_;
};

/// Throws `Failure`, with `complaint` and the reason for SDL's last error.
[[noreturn]] void failWithReason(const std::string& complaint);

} // namespace tonalith::app
