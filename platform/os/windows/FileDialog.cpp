/*
 * Shows the system's open or save dialog, starting from the requested folder and file name, and
 * returns the chosen path, or nothing when the dialog is cancelled or fails.
 */
#include "platform/os/FileDialog.h"

#include "platform/os/Files.h"
#include "platform/os/windows/Native.h"

#include <commdlg.h>

namespace tonalith::os {

namespace fs = std::filesystem;

std::optional<fs::path> runFileDialog(const FileDialogRequest& request)
{
    std::error_code ignored;
    const fs::path start = expandHome(request.initialPath).make_preferred();
    const bool isFolder = fs::is_directory(start, ignored);
    const fs::path folder = isFolder ? start : start.parent_path();
    std::wstring file = isFolder ? L"" : start.filename().native();
    // The dialog reads the suggested name from this buffer and writes the chosen path over it. The
    // added zeros end the name.
    file.resize(kLongestPath);

    const std::wstring title = toWide(request.title);
    const std::wstring extension = toWide(request.extension);
    const std::wstring pattern = L"*." + extension + L'\0';
    // The filter is a list of label and pattern pairs that ends with an empty string. For "wav" it
    // is "*.wav", zero, "*.wav", zero, and the terminator of c_str() closes the list.
    const std::wstring labelAndPattern = pattern + pattern;
    const bool saving = request.purpose == FileDialogRequest::Purpose::save;

    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = native(rootWindow(request.owner));
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrFilter = labelAndPattern.c_str();
    dialog.lpstrDefExt = extension.c_str();
    dialog.lpstrInitialDir = folder.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = file.size();
    // The current folder is the host's.
    dialog.Flags = OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                   (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);

    if (!(saving ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog)))
        return std::nullopt;
    // The string still has its full buffer length, so c_str() cuts it at the first zero.
    return file.c_str();
}

} // namespace tonalith::os
