#pragma once

#include "platform/gui/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace tonalith {

class CDrawContext;

/// 0xAARRGGBB, which is blue, green, red, alpha in memory. The colour is premultiplied.
using Pixel = std::uint32_t;

/// An image of 32-bit pixels in top-down rows without padding. One that is missing, or whose size is
/// absurd, is empty (0 x 0) and draws nothing.
class CBitmap {
public:
    CBitmap() = default;

    /// A canvas, cleared to 0, with the no-alpha flag set.
    CBitmap(int width, int height);

    virtual ~CBitmap() = default;

    /// Takes the module's PNG resource with that number. Without one: false, and the bitmap is empty.
    bool loadFromResource(int id);

    /// Decodes a PNG file, each colour as (colour * alpha) >> 8. On failure: false, and the bitmap is empty.
    bool loadFromPng(std::string_view file);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    CRect getBounds() const { return {0, 0, width_, height_}; }
    bool isEmpty() const { return pixels_.empty(); }

    std::span<Pixel> getPixels() { return pixels_; }
    std::span<const Pixel> getPixels() const { return pixels_; }

    /// The first pixel of row `y`, which must exist.
    Pixel* getRow(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    const Pixel* getRow(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }

    /// Whether the pixels are copied, whatever their alpha: those of a canvas or of an opaque image.
    bool getNoAlpha() const { return noAlpha_; }

    /// Draws into `rect`, whose top-left corner shows the pixel at `offset`.
    void draw(CDrawContext& context, const CRect& rect, CPoint offset = {}) const;

protected:
    CBitmap(const CBitmap&) = default;
    CBitmap& operator=(const CBitmap&) = default;

private:
    void allocate(std::int64_t width, std::int64_t height);

    std::vector<Pixel> pixels_;
    int width_ = 0;
    int height_ = 0;
    bool noAlpha_ = false;
};

/// How views hold their images. Null means none.
using SharedBitmap = std::shared_ptr<CBitmap>;

} // namespace tonalith
