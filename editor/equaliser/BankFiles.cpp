/*
 * Saves and loads whole banks as files, with the path chosen in a dialog or, for the default bank,
 * given by the core. Both ways of saving end in `writeBank()`, and a failure at any step goes to
 * `showFailure()`, while a cancelled dialog ends the action silently.
 */
#include "editor/equaliser/BankFiles.h"

#include "core/Plug.h"
#include "core/StateChunk.h"
#include "editor/framework/BankFileType.h"
#include "platform/gui/CFrame.h"
#include "platform/os/Files.h"

#include <string>

namespace tonalith {
namespace {

namespace fs = std::filesystem;

/// The dialog lets the host run, and it may close the editor or even destroy the core. That is a cancel.
std::optional<fs::path> runFileSelector(CFrame& frame, VstFileCommand command, const char* title,
                                        const char* initialPath)
{
    // Holds the frame through the dialog, so that `isClosed()` can still be asked if the editor
    // lets go of it meanwhile.
    const std::shared_ptr<CFrame> keepAlive = frame.shared_from_this();
    const std::optional<fs::path> file =
        CFileSelector(&frame).run({command, title, kBankFileType, initialPath});
    // A file picked after the editor closed counts as no file. Callers must therefore test the
    // result before they touch the core or the frame again.
    return frame.isClosed() ? std::nullopt : file;
}

void showFailure(CFrame& frame, const std::string& action, const fs::path& file, const std::string& reason)
{
    frame.showMessage("Could not " + action + " \"" + os::toUtf8(file.filename()) + "\": " + reason);
}

bool writeBank(const Plug& core, CFrame& frame, const fs::path& file)
{
    const std::error_code error = os::replaceFile(file, core.copyChunk(false));
    if (error)
        showFailure(frame, "save", file, error.message());
    return !error;
}

} // namespace

void saveBankFile(const Plug& core, CFrame& frame)
{
    if (const std::optional<fs::path> file = runFileSelector(
            frame, kVstFileSave, "Choose destination filename", "~/Desktop/Tonalith bank.tlx"))
        writeBank(core, frame, *file);
}

void loadBankFile(Plug& core, CFrame& frame)
{
    const std::optional<fs::path> file =
        runFileSelector(frame, kVstFileLoad, "Select preset file", "~/Desktop");
    if (!file)
        return;

    // Bytes reach the core only after a read without error.
    const os::FileContents contents = os::readFile(*file, kMaxStateBytes);
    if (contents.error)
        showFailure(frame, "load", *file, contents.error.message());
    else if (!core.loadChunk(contents.bytes, false))
        showFailure(frame, "load", *file, "Not a Tonalith bank");
}

bool saveDefaultBank(const Plug& core, CFrame& frame)
{
    const fs::path& file = core.getDefaultBankPath();
    std::error_code error;
    // A folder that already exists is no error here.
    fs::create_directories(file.parent_path(), error);
    if (error)
        showFailure(frame, "save", file, error.message());
    return !error && writeBank(core, frame, file);
}

} // namespace tonalith
