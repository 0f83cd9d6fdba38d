/*
 * Checks a window's picture against a bitmap: `cut` lists the seen pixels row by row without
 * alpha, and `shows` walks the bitmap in that same order.
 */
#include "tests/editor/framework/EditorRig.h"

#include "editor/framework/Colour.h"

namespace tonalith::test {

bool EditorRig::shows(const CRect& area, int image, CPoint offset)
{
    editor.idle();
    const std::vector<Pixel> seen = cut(window.picture(), area);

    // Only an image's opaque pixels are the same over any background.
    const auto bitmap = getCachedBitmap(image);
    int compared = 0;
    for (int i = 0; i < area.width() * area.height(); ++i) {
        // With a width of 40, i = 85 is row 2, column 5.
        const Pixel pixel = bitmap->getRow(offset.y + i / area.width())[offset.x + i % area.width()];
        if ((pixel & kAlphaBits) != kAlphaBits)
            continue;
        if ((pixel & ~kAlphaBits) != seen[i])
            return false;
        ++compared;
    }
    // An area without a single opaque pixel proves nothing, so it counts as not shown.
    return compared > 0;
}

std::vector<Pixel> cut(const os::Surface& picture, const CRect& area)
{
    std::vector<Pixel> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(picture.row(y)[x] & ~kAlphaBits);
    }
    return pixels;
}

} // namespace tonalith::test
