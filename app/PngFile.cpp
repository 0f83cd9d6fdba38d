/*
 * Encodes a picture's BGRA pixels as a PNG in memory, through libpng's simplified interface.
 */
#include "app/PngFile.h"

#include "app/Failure.h"

#include <png.h>

namespace tonalith::app {

std::string encodePng(const os::Surface& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width();
    image.height = picture.height();
    image.format = PNG_FORMAT_BGRA;

    // An upper bound, so one write is enough; the call then sets `size` to the bytes really used,
    // and the string shrinks to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.pixels().data(), 0, nullptr))
        throw Failure(std::string("cannot encode the picture: ") + image.message);
    bytes.resize(size);
    return bytes;
}

} // namespace tonalith::app
