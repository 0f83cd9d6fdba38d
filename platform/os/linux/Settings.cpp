#include "platform/os/Settings.h"

#include "platform/os/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace tonalith::os {

namespace fs = std::filesystem;

namespace {

/// The desktop's convention ignores a variable that holds no absolute path.
fs::path userFolder(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    return value && *value == '/' ? fs::path(value) : expandHome(fallback);
}

fs::path settingsFolder()
{
    return userFolder("XDG_CONFIG_HOME", "~/.config") / "Quorvane" / "Tonalith";
}

/// Writes all of `count` bytes, however the system splits them.
bool writeAll(int descriptor, const char* bytes, std::size_t count)
{
    while (count > 0) {
        const ssize_t written = write(descriptor, bytes, count);
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0) {
            bytes += written;
            count -= static_cast<std::size_t>(written);
        }
    }
    return true;
}

/// Copies the rest of `source` to `target` block by block, so that a file of any size costs little memory.
bool copyBytes(int source, int target)
{
    std::array<char, 65536> block;
    for (;;) {
        const ssize_t count = read(source, block.data(), block.size());
        if (count == 0)
            return true;
        if (count > 0 ? !writeAll(target, block.data(), static_cast<std::size_t>(count)) : errno != EINTR)
            return false;
    }
}

/// Gives the file the name `name` unless that is taken. Where the file system cannot refuse a taken name in
/// the same step, the name is looked at first, which is safe while the settings are locked.
Keeping giveFreeName(const fs::path& file, const fs::path& name)
{
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
        return Keeping::kept;
    if (errno != EINVAL && errno != ENOSYS)
        return errno == EEXIST ? Keeping::nameTaken : Keeping::failed;
    if (struct stat taken = {}; lstat(name.c_str(), &taken) == 0)
        return Keeping::nameTaken;
    return std::rename(file.c_str(), name.c_str()) == 0 ? Keeping::kept : Keeping::failed;
}

/// Copies the bytes of a regular file, which is opened without waiting, to `copy`, with the same permissions.
/// They are written under another name first, so that a copy that fails halfway leaves nothing behind.
Keeping copyValueFile(const fs::path& file, const fs::path& copy)
{
    const int source = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (source < 0)
        return Keeping::failed;
    Keeping keeping = Keeping::nothingToKeep;
    if (struct stat status = {};
        fstat(source, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        const fs::path temporary =
            copy.parent_path() / (".tonalith-" + std::to_string(std::random_device()()) + ".tmp");
        const int target =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        bool copied = target >= 0 && copyBytes(source, target) &&
                      fchmod(target, status.st_mode & ACCESSPERMS) == 0 && fdatasync(target) == 0;
        if (target >= 0)
            copied = close(target) == 0 && copied;
        keeping = copied ? giveFreeName(temporary, copy) : Keeping::failed;
        if (target >= 0 && keeping != Keeping::kept)
            unlink(temporary.c_str());
    }
    close(source);
    return keeping;
}

/// A descriptor of the folder, which holds it locked until it is closed; -1 without a folder. The folder
/// itself is locked, so that no file is left behind for the lock.
int lockFolder(const fs::path& folder)
{
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR)
            continue;
    }
    return descriptor;
}

} // namespace

std::optional<std::string> readSetting(std::string_view name, std::size_t capacity)
{
    // Only a regular file holds a value. One byte more than fits shows a value that does not, even after its
    // line break has gone.
    FileContents file = readRegularFile(settingsFolder() / name, capacity + 1);
    std::string& text = file.bytes;
    // A value that was written by hand ends in a line break.
    if (text.ends_with('\n'))
        text.pop_back();
    if (file.error || text.empty() || text.size() >= capacity)
        return std::nullopt;
    return std::move(text);
}

bool writeSetting(std::string_view name, std::string_view text, Replacing replacing)
{
    const fs::path folder = settingsFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    // A value that its owner may not read would never be read again.
    const Permissions permissions =
        replacing == Replacing::unreadableValue ? Permissions::ownerReadsAndWrites : Permissions::asBefore;
    return !error && !replaceFile(folder / name, text, permissions);
}

Keeping keepSetting(std::string_view name, std::string_view copyName)
{
    const fs::path folder = settingsFolder();
    const fs::path file = folder / name;
    // Looking does not open the file, so a pipe is never waited for. Only a regular file holds a value.
    if (struct stat status = {};
        stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size == 0)
        return Keeping::nothingToKeep;
    // A second link keeps the bytes without reading them, and refuses a name that is taken, in one step. The
    // value is replaced by a new file, which leaves the link with the old one.
    if (linkat(AT_FDCWD, file.c_str(), AT_FDCWD, (folder / copyName).c_str(), AT_SYMLINK_FOLLOW) == 0)
        return Keeping::kept;
    if (errno == EEXIST)
        return Keeping::nameTaken;
    // A file system without links, or a link into another one, has no second link to give.
    return copyValueFile(file, folder / copyName);
}

SettingsLock::SettingsLock() : handle_(lockFolder(settingsFolder())) {}

SettingsLock::~SettingsLock()
{
    if (handle_ >= 0)
        close(static_cast<int>(handle_));
}

fs::path defaultBankFolder(std::string_view vendor, std::string_view product)
{
    return userFolder("XDG_DATA_HOME", "~/.local/share") / vendor / product;
}

} // namespace tonalith::os
