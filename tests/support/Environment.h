#pragma once

#include "platform/os/FileDialog.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Every test program runs in a world of its own, and so does a module that it loads. Each test starts with
// empty settings, an empty home folder and no default bank; the clock stands still until it is advanced; and
// file dialogs are answered without being shown.

namespace tonalith::test {

/// An empty folder for the running test, which is removed afterwards.
std::filesystem::path scratchFolder();

/// Moves `os::tickCount` and `os::calendarSeconds` on, running the message loop at each timer's tick on the
/// way.
void advanceTime(int milliseconds);

/// Moves the clocks on in one leap, as if the machine had slept, and runs the message loop once.
void skipTime(std::int64_t milliseconds);

/// The longest pause between the two presses of a double click that the user has set, for the rest of the
/// running test. Until then it is the system's own.
void setDoubleClickTime(int milliseconds);

/// How many timers are running in the process.
int runningTimers();

/// What the user will choose in the next file dialog. Any dialog after that is cancelled.
void chooseInFileDialog(const std::filesystem::path& file);

/// What the last file dialog showed: its purpose, title, extension and (expanded) initial path.
std::optional<os::FileDialogRequest> lastFileDialog();

/// The bytes that the system holds for the user's setting of that name, read without the product's help.
/// Nothing if there is no such value.
std::optional<std::string> storedSettingBytes(std::string_view name);

/// Removes the user's setting of that name, as if it had never been stored.
void eraseSetting(std::string_view name);

} // namespace tonalith::test
