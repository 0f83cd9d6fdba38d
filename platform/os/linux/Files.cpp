#include "platform/os/Files.h"

#include "platform/os/NativeFiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace tonalith::os {

namespace fs = std::filesystem;

namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code flushToDisk(const fs::path& file)
{
    const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return lastError();
    const std::error_code error = fdatasync(descriptor) == 0 ? std::error_code() : lastError();
    close(descriptor);
    return error;
}

} // namespace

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
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
    if (descriptor < 0)
        return lastError();
    close(descriptor);
    return {};
}

std::error_code moveIntoPlace(const fs::path& file, const fs::path& target, Permissions permissions)
{
    if (const std::error_code error = flushToDisk(file))
        return error;
    if (struct stat old = {}; stat(target.c_str(), &old) == 0) {
        const mode_t ownerReadsAndWrites =
            permissions == Permissions::ownerReadsAndWrites ? S_IRUSR | S_IWUSR : 0;
        chmod(file.c_str(), (old.st_mode & ACCESSPERMS) | ownerReadsAndWrites);
    }
    return std::rename(file.c_str(), target.c_str()) == 0 ? std::error_code() : lastError();
}

} // namespace tonalith::os
