#pragma once

#include "platform/os/Window.h"

#include <cstdint>
#include <filesystem>
#include <optional>

// What the test support needs from each system.

namespace tonalith::test::backend {

/// Moves the user's settings, folders and file dialogs into an empty `world`, until `leaveWorld`.
void enterWorld(const std::filesystem::path& world);
void leaveWorld();

/// Sets the time, in milliseconds, of the clocks and timers of the process.
void setTime(std::int64_t milliseconds);
std::optional<std::int64_t> nextTimerTick();

/// Waits until the screen, the pointer and the keyboard are the running test's alone.
void claimScreen();

/// Does what the user would do to cause `input`, whose position is relative to `topLevel`.
void injectInput(os::WindowHandle topLevel, const os::Message& input);

} // namespace tonalith::test::backend
