#include "platform/os/Settings.h"

#include "platform/os/Files.h"

#include <cstdlib>

namespace tonalith::os {

namespace fs = std::filesystem;

namespace {

/// The desktop's convention ignores a variable that holds no absolute path.
fs::path userFolder(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    return value && *value == '/' ? fs::path(value) : expandHome(fallback);
}

fs::path settingsFolder()
{
    return userFolder("XDG_CONFIG_HOME", "~/.config") / "Quorvane" / "Tonalith";
}

} // namespace

std::optional<std::string> readSetting(std::string_view name, std::size_t capacity)
{
    std::string text = readFile(settingsFolder() / name, capacity).bytes;
    // A value that was written by hand ends in a line break.
    if (text.ends_with('\n'))
        text.pop_back();
    if (text.empty() || text.size() >= capacity)
        return std::nullopt;
    return text;
}

bool writeSetting(std::string_view name, std::string_view text)
{
    const fs::path folder = settingsFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    return !error && !replaceFile(folder / name, text);
}

fs::path defaultBankFolder(std::string_view vendor, std::string_view product)
{
    return userFolder("XDG_DATA_HOME", "~/.local/share") / vendor / product;
}

} // namespace tonalith::os
