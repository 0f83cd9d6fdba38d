#include "platform/gui/CFileSelector.h"

#include "platform/gui/CFrame.h"
#include "platform/os/FileDialog.h"

namespace tonalith {

std::optional<std::filesystem::path> CFileSelector::run(const VstFileSelect& request) const
{
    using Purpose = os::FileDialogRequest::Purpose;

    const os::WindowHandle owner = frame_ ? frame_->getWindow() : nullptr;

    // The dialog gets the release of the button that opened it, and the frame never does.
    if (frame_)
        frame_->cancelPress();

    return os::runFileDialog({.purpose = request.command == kVstFileSave ? Purpose::save : Purpose::open,
                              .title = request.title,
                              .extension = request.fileType.dosType,
                              .initialPath = request.initialPath,
                              .owner = owner});
}

} // namespace tonalith
