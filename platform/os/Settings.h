#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The user's named UTF-8 texts: values of a registry key on Windows, files of a folder on Linux.

namespace tonalith::os {

/// [any thread] Nothing if the value is missing, unreadable or empty, or if it does not fit into `capacity`
/// bytes together with a terminating zero.
std::optional<std::string> readSetting(std::string_view name, std::size_t capacity);

/// [any thread] Replaces the value whole. Answers false, and leaves it as it was, if that fails.
bool writeSetting(std::string_view name, std::string_view text);

/// [any thread] Where the default bank lives unless the settings say otherwise. It need not exist.
std::filesystem::path defaultBankFolder(std::string_view vendor, std::string_view product);

} // namespace tonalith::os
