#pragma once

#include "platform/os/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace tonalith::os {

/// 0xAARRGGBB: blue, green, red and alpha in memory.
using Pixel = std::uint32_t;

constexpr Pixel kOpaque = 0xff000000;

/// A block of pixels that the system can show: top row first, no gaps between the rows.
class Surface {
public:
    static constexpr int kMaxSide = 16384;

    Surface() = default;

    /// All zero. Empty (0 by 0) if a side is not in 1 to `kMaxSide`, or if the system refuses.
    explicit Surface(Size size);

    bool empty() const { return !storage_; }
    Size size() const { return empty() ? Size{} : size_; }
    int width() const { return size().width; }
    int height() const { return size().height; }
    Rect bounds() const { return Rect::at({}, size()); }

    std::span<Pixel> pixels() { return {storage_.get(), pixelCount()}; }
    std::span<const Pixel> pixels() const { return {storage_.get(), pixelCount()}; }

    /// `y` must be a row of the surface.
    std::span<Pixel> row(int y) { return pixels().subspan(y * size_.width, size_.width); }
    std::span<const Pixel> row(int y) const { return pixels().subspan(y * size_.width, size_.width); }

    /// For the back ends: the system's object behind the pixels, if it has one.
    void* nativeHandle() const { return storage_.get_deleter().handle; }

private:
    struct Release {
        void* handle;
        void operator()(Pixel* pixels) const;
    };
    using Storage = std::unique_ptr<Pixel, Release>;

    static Storage allocate(Size size);
    std::size_t pixelCount() const { return static_cast<std::size_t>(width()) * height(); }

    Size size_;
    Storage storage_;
};

inline Surface::Surface(Size size) : size_(size)
{
    if (std::min(size.width, size.height) > 0 && std::max(size.width, size.height) <= kMaxSide)
        storage_ = allocate(size);
}

} // namespace tonalith::os
