/*
 * Carries out the file operations on Linux through POSIX calls, and reports failures as error
 * codes made from `errno`. Reading accepts regular files only and is bounded in size. Replacing a
 * file flushes the new data, carries over the old permissions and renames last, so the target's
 * name leads to either the old file or the complete new one.
 */
#include "platform/os/Files.h"

#include "platform/os/NativeFiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace tonalith::os {

namespace fs = std::filesystem;

namespace {

// Call it straight after the failed call, since any later one may change `errno`.
std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code flushToDisk(const fs::path& file)
{
    const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return lastError();
    // The error is taken before `close`, which could overwrite it.
    const std::error_code error = fdatasync(descriptor) == 0 ? std::error_code() : lastError();
    close(descriptor);
    return error;
}

/// Reads on to the end, or to one block beyond `maxBytes`.
std::error_code readToEnd(int descriptor, std::size_t maxBytes, std::string& bytes)
{
    std::array<char, 16384> block;
    for (;;) {
        const ssize_t count = read(descriptor, block.data(), block.size());
        if (count == 0)
            return {};
        // An interrupted read falls through, adds nothing and is tried again.
        if (count < 0 && errno != EINTR)
            return lastError();
        if (count > 0)
            bytes.append(block.data(), static_cast<std::size_t>(count));
        // Counting the bytes really read also bounds a file that grows meanwhile. Exactly
        // `maxBytes` is still accepted.
        if (bytes.size() > maxBytes)
            return make_error_code(std::errc::file_too_large);
    }
}

} // namespace

FileContents readRegularFile(const fs::path& path, std::size_t maxBytes)
{
    // Opening a pipe would wait for a writer, and reading one would take what was meant for another reader.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {false, lastError(), {}};
    FileContents file{true, {}, {}};
    // Asking the open descriptor, not the path, makes sure that the file checked is the file read.
    if (struct stat status = {}; fstat(descriptor, &status) != 0)
        file.error = lastError();
    else if (!S_ISREG(status.st_mode))
        file.error = make_error_code(std::errc::not_supported);
    else
        file.error = readToEnd(descriptor, maxBytes, file.bytes);
    close(descriptor);
    // A failed read hands out no partial contents.
    if (file.error)
        file.bytes.clear();
    return file;
}

fs::path pathFromUtf8(std::string_view text)
{
    return text;
}

std::string toUtf8(const fs::path& path)
{
    return path.native();
}

fs::path homeFolder()
{
    // An empty HOME counts as unset. The user database comes next, then the root folder.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

bool isWritable(const fs::path& file)
{
    return access(file.c_str(), W_OK) == 0;
}

std::error_code createNewFile(const fs::path& file)
{
    // O_EXCL makes the check for a taken name and the creation one step. The process's umask
    // narrows the mode.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
    if (descriptor < 0)
        return lastError();
    close(descriptor);
    return {};
}

std::error_code moveIntoPlace(const fs::path& file, const fs::path& target, Permissions permissions)
{
    // Flushing comes before the permissions change, because it opens the file for writing, which a
    // read-only mode taken from the target could forbid.
    if (const std::error_code error = flushToDisk(file))
        return error;
    if (struct stat old = {}; stat(target.c_str(), &old) == 0) {
        const mode_t ownerReadsAndWrites =
            permissions == Permissions::ownerReadsAndWrites ? S_IRUSR | S_IWUSR : 0;
        // An old mode of 0440 becomes 0640 with `ownerReadsAndWrites`, and stays 0440 otherwise.
        chmod(file.c_str(), (old.st_mode & ACCESSPERMS) | ownerReadsAndWrites);
    }
    return std::rename(file.c_str(), target.c_str()) == 0 ? std::error_code() : lastError();
}

} // namespace tonalith::os
