#pragma once

#include "platform/os/Window.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tonalith::os {

struct FileDialogRequest {
    enum class Purpose { open, save };

    Purpose purpose = Purpose::open;
    std::string title = {};
    /// The one file type on offer, without its dot. A name typed for saving gets it if it has none.
    std::string extension = {};
    /// A folder to show, or a file to propose. It may start with "~".
    std::filesystem::path initialPath = {};
    /// Its top-level window takes no input while the dialog is open.
    WindowHandle owner = nullptr;
};

/// [window thread] Asks the user for a file; nothing if they cancel. Timers and paints go on meanwhile, so
/// whatever they can destroy may be gone on return.
std::optional<std::filesystem::path> runFileDialog(const FileDialogRequest& request);

} // namespace tonalith::os
