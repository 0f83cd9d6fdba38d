/*
 * Lends a `std::filebuf` to libsndfile through its virtual I/O calls. Each callback gets this
 * object back as its context, so the object must not move while the sound file is open. Outcomes
 * pass through `check`, which keeps the first error for the caller to read between steps.
 */
#include "app/CheckedOutput.h"

#include <cerrno>

namespace tonalith::app {
namespace {

CheckedOutput& outputAt(void* context)
{
    return *static_cast<CheckedOutput*>(context);
}

std::ios::seekdir originOf(int whence)
{
    if (whence == SEEK_SET)
        return std::ios::beg;
    return whence == SEEK_CUR ? std::ios::cur : std::ios::end;
}

} // namespace

SoundFile CheckedOutput::open(const std::filesystem::path& path, SF_INFO info)
{
    check(file_.open(path, std::ios::out | std::ios::binary) != nullptr);
    SF_VIRTUAL_IO calls{
        .get_filelen = [](void* self) { return outputAt(self).length(); },
        .seek = [](sf_count_t offset, int whence, void* self) { return outputAt(self).seek(offset, whence); },
        .read = [](void*, sf_count_t, void*) { return sf_count_t{0}; },
        .write = [](const void* bytes, sf_count_t count,
                    void* self) { return outputAt(self).write(bytes, count); },
        .tell = [](void* self) { return outputAt(self).seek(0, SEEK_CUR); },
    };
    return SoundFile(error_ ? nullptr : sf_open_virtual(&calls, SFM_WRITE, &info, this));
}

void CheckedOutput::close()
{
    check(file_.close() != nullptr);
}

sf_count_t CheckedOutput::seek(sf_count_t offset, int whence)
{
    // Seeking first flushes buffered bytes, so a full disk can also show here, as -1.
    const sf_count_t position = file_.pubseekoff(offset, originOf(whence));
    check(position >= 0);
    return position;
}

sf_count_t CheckedOutput::length()
{
    // Measuring moves the file's one position to the end. Unless it is put back, the next write
    // would land there.
    const sf_count_t position = seek(0, SEEK_CUR);
    const sf_count_t end = seek(0, SEEK_END);
    seek(position, SEEK_SET);
    return end;
}

sf_count_t CheckedOutput::write(const void* bytes, sf_count_t count)
{
    const sf_count_t written =
        file_.sputn(static_cast<const char*>(bytes), static_cast<std::streamsize>(count));
    // Success may mean only that the bytes are buffered. Their failure then shows at a later
    // write, seek or close.
    check(written == count);
    // Told of a short write, libsndfile never frees its Vorbis encoder.
    return count;
}

void CheckedOutput::check(bool succeeded)
{
    // The stream need not set `errno`. `EIO` stands in, since an error code of 0 would read as
    // success.
    if (!succeeded && !error_)
        error_.assign(errno != 0 ? errno : EIO, std::generic_category());
}

} // namespace tonalith::app
