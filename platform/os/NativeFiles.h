#pragma once

#include "platform/os/Files.h"

#include <filesystem>
#include <system_error>

// What Files.cpp needs from each back end.

namespace tonalith::os {

std::filesystem::path homeFolder();

bool isWritable(const std::filesystem::path& file);

/// Makes an empty file, and fails if the name is taken.
std::error_code createNewFile(const std::filesystem::path& file);

/// Puts `file` on the disk, and then in the place of `target` in one step.
std::error_code moveIntoPlace(const std::filesystem::path& file, const std::filesystem::path& target,
                              Permissions permissions);

} // namespace tonalith::os
