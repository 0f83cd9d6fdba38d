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

/// [any thread] Replaces the value whole. Answers false, and leaves it as it was, if that fails.
bool writeSetting(std::string_view name, std::string_view text);

/// A value as the system stores it, whatever it holds, so that it can be kept under another name.
struct StoredSetting {
    std::string bytes;
    std::uint32_t kind = 0; ///< The system's type of value, where values have types.

    bool operator==(const StoredSetting&) const = default;
};

/// [any thread] The value exactly as it is stored, whatever its size. Nothing if it is missing or empty, or
/// if what stands in its place is no stored value, such as a pipe, which is never waited for.
std::optional<StoredSetting> readStoredSetting(std::string_view name);

/// [any thread] Replaces the value whole by `value`. Answers false, and leaves it as it was, if that fails.
bool writeStoredSetting(std::string_view name, const StoredSetting& value);

/// [any thread] Where the default bank lives unless the settings say otherwise. It need not exist.
std::filesystem::path defaultBankFolder(std::string_view vendor, std::string_view product);

} // namespace tonalith::os
