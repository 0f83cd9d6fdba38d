/*
 * Converts paths to and from UTF-8 and carries out the steps of replacing a file: create a new
 * one, then flush it and move it over its target. Failures come back as the system's last error.
 */
#include "platform/os/Files.h"

#include "platform/os/NativeFiles.h"
#include "platform/os/windows/Native.h"

namespace tonalith::os {

namespace fs = std::filesystem;

namespace {

// The share mode of zero makes this fail while another handle has the file open for reading or
// writing.
HANDLE openForWriting(const fs::path& file, DWORD disposition)
{
    return CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::error_code flushToDisk(const fs::path& file)
{
    const HANDLE handle = openForWriting(file, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE)
        return lastError();
    // The error is read before CloseHandle(), which may overwrite it.
    const std::error_code error = FlushFileBuffers(handle) ? std::error_code() : lastError();
    CloseHandle(handle);
    return error;
}

} // namespace

// A pipe has a namespace of its own here, and is never a file of a folder.
FileContents readRegularFile(const fs::path& path, std::size_t maxBytes)
{
    return readFile(path, maxBytes);
}

fs::path pathFromUtf8(std::string_view text)
{
    // From a narrow string, the path would be decoded in the system's code page instead of UTF-8.
    return toWide(text);
}

std::string toUtf8(const fs::path& path)
{
    return fromWide(path.native());
}

fs::path homeFolder()
{
    return environmentVariable(L"USERPROFILE");
}

bool isWritable(const fs::path& file)
{
    // A failed query returns a value with every bit set, so a missing file counts as not writable.
    return (GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_READONLY) == 0;
}

std::error_code createNewFile(const fs::path& file)
{
    // CREATE_NEW fails if the file exists, so the check and the creation are one step.
    const HANDLE handle = openForWriting(file, CREATE_NEW);
    if (handle == INVALID_HANDLE_VALUE)
        return lastError();
    CloseHandle(handle);
    return {};
}

std::error_code moveIntoPlace(const fs::path& file, const fs::path& target, Permissions permissions)
{
    // The contents must reach the disk before the name does, or a power cut could leave the target
    // with incomplete data.
    if (const std::error_code error = flushToDisk(file))
        return error;
    // The system replaces no read-only file. The new one is writable in any case.
    if (const DWORD attributes = GetFileAttributesW(target.c_str());
        permissions == Permissions::ownerReadsAndWrites && attributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesW(target.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    // Without the flag that allows copying, a move to another volume fails.
    return MoveFileExW(file.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) ? std::error_code()
                                                                                : lastError();
}

} // namespace tonalith::os
