#pragma once

#include "platform/gui/CControl.h"

#include <cstdint>

namespace tonalith {

/// How a bitmap is cut into the images of a control's states.
struct FilmStrip {
    int count = 1;           ///< The number of images.
    int step = 0;            ///< The distance from one image to the next, in pixels.
    CPoint offset;           ///< Where the first image starts.
    bool sideBySide = false; ///< Otherwise they are stacked.

    /// As many images of the view's size as the bitmap holds, and at least one.
    static FilmStrip filling(const SharedBitmap& bitmap, const CRect& view, CPoint offset,
                             bool sideBySide = false);

    /// The image that stands for a value in 0..1.
    int indexFor(float value) const;

    /// Draws one image of `bitmap`, which may be null, into `rect`.
    void draw(CDrawContext& context, const SharedBitmap& bitmap, const CRect& rect, int index) const;
};

/// The base of the controls that show one image of their background bitmap.
class FilmStripControl : public CControl {
public:
    void draw(CDrawContext& context) override;

protected:
    FilmStripControl(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap background,
                     const FilmStrip& strip);

    const FilmStrip& getStrip() const { return strip_; }

    /// The image to show: by default the one that stands for the value.
    virtual int getImageIndex() const;

private:
    FilmStrip strip_;
};

} // namespace tonalith
