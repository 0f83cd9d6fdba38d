#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Everything here may be called from any thread but the audio thread.

namespace tonalith::os {

std::filesystem::path pathFromUtf8(std::string_view text);
std::string toUtf8(const std::filesystem::path& path);

/// `path` with a leading "~" replaced by the user's home folder.
std::filesystem::path expandHome(const std::filesystem::path& path);

struct FileContents {
    /// True even if the reading failed afterwards.
    bool opened = false;
    /// Set unless `bytes` is the whole file.
    std::error_code error;
    std::string bytes;
};

/// Reads a whole file. One of more than `maxBytes` gives `std::errc::file_too_large`.
FileContents readFile(const std::filesystem::path& path, std::size_t maxBytes);

/// Reads a whole file as readFile() does, if it is a regular one. Anything else, such as a pipe, which is
/// never waited for, or a device, is opened but not read, and gives `std::errc::not_supported`.
FileContents readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

/// Who may read and write a file that takes the place of another.
enum class Permissions {
    /// Those who could before. A write-protected file is refused, as the user meant it to stay.
    asBefore,
    /// Those who could before, and its owner, who may read and write it whatever the old one allowed. A
    /// write-protected file gives way too. For a file of the program's own that could not be read.
    ownerReadsAndWrites,
};

/// Makes `bytes` the file's contents, or answers an error and leaves the file as it was. Makes no folder.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes,
                                          Permissions permissions = Permissions::asBefore);

/// A file that is written under a temporary name beside its target, and then takes its place in one step.
/// Unless it is committed, it is removed and the target stays as it was.
class PendingFile {
public:
    /// Creates the empty temporary file. A target that is a link is followed; one that is no regular file is
    /// refused, and so is one that is write-protected, unless the file is the program's own.
    explicit PendingFile(const std::filesystem::path& target,
                         Permissions permissions = Permissions::asBefore);
    ~PendingFile();

    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    /// Set if the temporary file could not be created.
    std::error_code error() const { return error_; }

    /// Where to write. Close the file before `commit`.
    const std::filesystem::path& path() const { return temporary_; }

    [[nodiscard]] std::error_code commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    Permissions permissions_;
    std::error_code error_;
};

} // namespace tonalith::os
