#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The user's named UTF-8 texts: values of a registry key on Windows, files of a folder on Linux.

namespace tonalith::os {

/// [any thread] Nothing if the value is missing, unreadable or empty, or if it does not fit into `capacity`
/// bytes together with a terminating zero. A pipe in its place is unreadable, and is never waited for.
std::optional<std::string> readSetting(std::string_view name, std::size_t capacity);

/// What a value that writeSetting() stores takes the place of.
enum class Replacing {
    /// A value as it was read, or none. One that is write-protected stays as the user meant it to.
    readableValue,
    /// One that could not be read, and has been kept. It gives way however it is protected, and its owner can
    /// read and write the new value.
    unreadableValue,
};

/// [any thread] Replaces the value whole. Answers false, and leaves it as it was, if that fails.
bool writeSetting(std::string_view name, std::string_view text,
                  Replacing replacing = Replacing::readableValue);

/// What keepSetting() did.
enum class Keeping {
    kept,
    nothingToKeep, ///< The value is missing or empty, or what stands in its place holds no stored value.
    nameTaken,     ///< A value of the second name exists already, and stays as it was.
    failed,
};

/// [any thread] Keeps the value, exactly as it is stored and however long, under a second name that no value
/// has yet, so that replacing the value leaves the copy. A pipe in its place is never waited for. Hold a
/// SettingsLock: where the system cannot refuse a taken name in the same step, the name is looked at first.
Keeping keepSetting(std::string_view name, std::string_view copyName);

/// While it lives, any other process that takes one waits, so that a value can be read, changed and replaced
/// without losing what another process stored in between. [any thread but the audio thread] Waits for the one
/// that is held elsewhere. A thread takes one at a time. Where the system cannot lock, it guards nothing.
class SettingsLock {
public:
    SettingsLock();
    ~SettingsLock();

    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

private:
    std::intptr_t handle_;
};

/// [any thread] Where the default bank lives unless the settings say otherwise. It need not exist.
std::filesystem::path defaultBankFolder(std::string_view vendor, std::string_view product);

} // namespace tonalith::os
