#pragma once

#include <optional>
#include <string>
#include <string_view>

// The files built into the calling module or program by `tonalith_resources` (cmake/Resources.cmake).
// Names and types are compared without regard to letter case. An image's name is its id in decimal.

namespace tonalith::os {

/// [any thread] The resource's bytes, valid while the module is loaded.
std::optional<std::string_view> findResource(std::string_view name, std::string_view type);

/// [any thread] A copy of the resource, or nothing if it is missing.
inline std::optional<std::string> loadResourceText(std::string_view name, std::string_view type)
{
    return std::optional<std::string>(findResource(name, type));
}

} // namespace tonalith::os
