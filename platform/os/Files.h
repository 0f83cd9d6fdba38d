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

/// Makes `bytes` the file's contents, or answers an error and leaves the file as it was. Makes no folder.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes);

/// A file that is written under a temporary name beside its target, and then takes its place in one step.
/// Unless it is committed, it is removed and the target stays as it was.
class PendingFile {
public:
    /// Creates the empty temporary file. A target that is a link is followed; one that is write-protected,
    /// or no regular file, is refused.
    explicit PendingFile(const std::filesystem::path& target);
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
    std::error_code error_;
};

} // namespace tonalith::os
