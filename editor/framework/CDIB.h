#pragma once

#include "platform/gui/CBitmap.h"

namespace tonalith {

class CView;
class CViewContainer;

/// The pixels of a bitmap that may be drawn into. It owns nothing.
struct Canvas {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;

    Pixel* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * width; }
    CRect bounds() const { return {0, 0, width, height}; }
};

/// A bitmap for the software drawing functions: either an image to copy from, or a blank to draw into and
/// then show with `draw`. [window thread]
class CDIB : public CBitmap {
public:
    /// The module's image with that number, or an empty bitmap. Editors share images, so nothing that is
    /// drawn into one takes effect.
    explicit CDIB(int resourceId);

    /// A black blank of the rectangle's width and height, which is shown opaque.
    explicit CDIB(const CRect& size);

    /// Empty for an image.
    Canvas canvas() { return blank_ ? Canvas{getPixels().data(), getWidth(), getHeight()} : Canvas{}; }

    /// Makes a blank black again.
    void clear();

private:
    bool blank_;
};

/// Fills `dest` of `to` from the block of `from` whose corner is `srcOrigin`, as far as both bitmaps reach.
void copyPixels(const CRect& dest, CPoint srcOrigin, CDIB& to, const CBitmap& from);

/// The same for the whole of `to`, from the corner of `from`.
void copyPixels(CDIB& to, const CBitmap& from);

/// Finds the view's nearest ancestor whose background is a `CDIB`, and copies the part behind the view into
/// `into`, which may be null. Answers that background, or null when there is none.
const CDIB* grabParentBackground(const CView& view, CDIB* into);

/// The same for a view of that size which is about to be attached to `parent`.
const CDIB* grabParentBackground(const CRect& size, const CViewContainer* parent, CDIB* into);

} // namespace tonalith
