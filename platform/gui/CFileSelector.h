#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tonalith {

class CFrame;

/// A kind of file, as each system names it. The three type codes are extensions without their dot.
struct VstFileType {
    std::string name = {};
    std::string macType = {};
    std::string dosType = {};
    std::string unixType = {};
    std::string mimeType1 = {};
    std::string mimeType2 = {};
};

enum VstFileCommand { kVstFileLoad = 0, kVstFileSave = 1 };

struct VstFileSelect {
    VstFileCommand command = kVstFileLoad;
    std::string title = {};
    VstFileType fileType = {};
    /// A folder to show, or a file to propose. It may start with "~".
    std::filesystem::path initialPath = {};
};

/// The system's dialog for opening or saving a file. [window thread]
class CFileSelector {
public:
    /// The dialog belongs to the window of `frame`, which may be null.
    explicit CFileSelector(CFrame* frame) : frame_(frame) {}

    /// The file's full path, or nothing if the user cancels. Idle calls go on meanwhile, so the editor
    /// may have been rebuilt or closed on return. A press that led here gets its release straight after.
    std::optional<std::filesystem::path> run(const VstFileSelect& request) const;

private:
    CFrame* frame_;
};

} // namespace tonalith
