#pragma once

#include "app/Instance.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonalith::app {

/// What `--bank`, `--set` and `--save-bank` ask for. Everything here throws `Failure`.
struct Settings {
    std::optional<std::filesystem::path> bank;
    /// Each is "NAME=VALUE".
    std::vector<std::string> assignments;
    std::optional<std::filesystem::path> bankToSave;
};

/// A file that the command reads or writes besides the banks, and what it is to the user: "the input".
struct CommandFile {
    std::filesystem::path path;
    std::string_view role;
};

/// Loads the bank, then makes the assignments in their order. A bank that could not be saved at the
/// end is refused now, before any work is lost, and so is one that would take the place of any of `files`
/// or of an existing file that is no bank.
void applySettings(const Settings& settings, Instance& instance,
                   std::initializer_list<CommandFile> files = {});

/// Writes the instance's state, if a bank is to be saved. Call it once the command's own files are written,
/// so that a command that fails leaves no bank.
void saveBank(const Settings& settings, Instance& instance);

/// Gives the control NAME the natural value VALUE. One that it cannot take is refused, never rounded.
void assign(Instance& instance, std::string_view assignment);

/// A finite number in the whole of `text`, which may begin with a plus sign. Nothing for any other text.
std::optional<double> parseNumber(std::string_view text);

/// The shortest text that gives a natural value to six digits.
std::string formatNumber(double value);

} // namespace tonalith::app
