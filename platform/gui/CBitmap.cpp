/*
 * Decodes PNG images into premultiplied pixels and holds canvases to draw on. Both get their
 * memory from allocate(), which turns an unusable size into an empty bitmap.
 */
#include "platform/gui/CBitmap.h"

#include "platform/gui/CDrawContext.h"
#include "platform/os/Resources.h"

#include <png.h>

#include <algorithm>
#include <string>

namespace tonalith {

namespace {

/// Nearly nine times the largest layout.
constexpr std::int64_t kMaxPixels = 1 << 22;

Pixel premultiplied(Pixel pixel)
{
    const Pixel alpha = pixel >> 24;
    // Red and blue share one multiplication, as the gap between them leaves room for each product.
    // With alpha 0x80, a red of 0xff becomes 255 * 128 >> 8 = 127.
    const Pixel redAndBlue = ((pixel & 0xff00ff) * alpha >> 8) & 0xff00ff;
    const Pixel green = ((pixel & 0xff00) * alpha >> 8) & 0xff00;
    return alpha << 24 | redAndBlue | green;
}

} // namespace

CBitmap::CBitmap(int width, int height) : noAlpha_(true)
{
    allocate(width, height);
}

void CBitmap::allocate(std::int64_t width, std::int64_t height)
{
    // Dividing avoids a product that could overflow, and the test of the height before it rules
    // out division by zero. 2048 x 2048 just fits.
    const bool isSound = width > 0 && height > 0 && width <= kMaxPixels / height;
    width_ = isSound ? static_cast<int>(width) : 0;
    height_ = isSound ? static_cast<int>(height) : 0;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
}

bool CBitmap::loadFromResource(int id)
{
    return loadFromPng(os::findResource(std::to_string(id), "PNG").value_or(""));
}

bool CBitmap::loadFromPng(std::string_view file)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    bool decoded = png_image_begin_read_from_memory(&image, file.data(), file.size()) != 0;
    if (decoded) {
        // The header has given the size by now, and the pixels need their memory before the second
        // step writes them.
        allocate(image.width, image.height);
        image.format = PNG_FORMAT_BGRA;
        image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        decoded = !isEmpty() && png_image_finish_read(&image, nullptr, pixels_.data(), 0, nullptr) != 0;
    }
    // Needed on every path, since a refused size leaves the reading half done.
    png_image_free(&image);
    if (!decoded)
        allocate(0, 0);

    std::transform(pixels_.begin(), pixels_.end(), pixels_.begin(), premultiplied);
    // Alpha is the top byte, so comparing whole pixels is enough. An empty bitmap passes too.
    noAlpha_ = std::all_of(pixels_.begin(), pixels_.end(), [](Pixel pixel) { return pixel >= os::kOpaque; });
    return decoded;
}

void CBitmap::draw(CDrawContext& context, const CRect& rect, CPoint offset) const
{
    context.drawBitmap(*this, rect, offset);
}

} // namespace tonalith
