#include "platform/os/Files.h"

#include "platform/os/NativeFiles.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <random>

namespace tonalith::os {

namespace fs = std::filesystem;

namespace {

/// The streams keep no reason of their own.
std::error_code streamError()
{
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

/// Renaming needs no right to the file that it replaces, so that is asked for here.
std::error_code checkReplaceable(const fs::path& target, Permissions permissions)
{
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (status.type() == fs::file_type::not_found)
        return {};
    if (error)
        return error;
    if (!fs::is_regular_file(status))
        return make_error_code(fs::is_directory(status) ? std::errc::is_a_directory
                                                        : std::errc::not_supported);
    if (permissions == Permissions::ownerReadsAndWrites || isWritable(target))
        return {};
    return make_error_code(std::errc::permission_denied);
}

fs::path followLinks(const fs::path& path)
{
    std::error_code error;
    const fs::path resolved = fs::canonical(path, error);
    return error ? path : resolved;
}

} // namespace

fs::path expandHome(const fs::path& path)
{
    auto part = path.begin();
    if (part == path.end() || *part != "~")
        return path;
    fs::path expanded = homeFolder();
    while (++part != path.end())
        expanded /= *part;
    return expanded;
}

FileContents readFile(const fs::path& path, std::size_t maxBytes)
{
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {false, streamError(), {}};

    std::string bytes;
    std::array<char, 16384> block;
    while (file) {
        file.read(block.data(), block.size());
        bytes.append(block.data(), static_cast<std::size_t>(file.gcount()));
        if (bytes.size() > maxBytes)
            return {true, make_error_code(std::errc::file_too_large), {}};
    }
    if (file.bad())
        return {true, streamError(), {}};
    return {true, {}, std::move(bytes)};
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes, Permissions permissions)
{
    PendingFile pending(path, permissions);
    if (pending.error())
        return pending.error();

    errno = 0;
    std::ofstream file(pending.path(), std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return file ? pending.commit() : streamError();
}

PendingFile::PendingFile(const fs::path& target, Permissions permissions)
    : target_(followLinks(target)), permissions_(permissions), error_(checkReplaceable(target_, permissions))
{
    if (error_)
        return;
    const fs::path name =
        target_.parent_path() / (".tonalith-" + std::to_string(std::random_device()()) + ".tmp");
    error_ = createNewFile(name);
    if (!error_)
        temporary_ = name;
}

PendingFile::~PendingFile()
{
    std::error_code ignored;
    if (!temporary_.empty())
        fs::remove(temporary_, ignored);
}

std::error_code PendingFile::commit()
{
    if (error_)
        return error_;
    const std::error_code error = moveIntoPlace(temporary_, target_, permissions_);
    if (!error)
        temporary_.clear();
    return error;
}

} // namespace tonalith::os
