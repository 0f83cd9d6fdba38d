#pragma once

#include "platform/gui/FilmStripControl.h"

#include <cstdint>

namespace tonalith {

/// The base of the switches, whose value follows the part of them that a press is over: 0 at the left or
/// the top, 1 at the other end.
class PositionSwitch : public FilmStripControl {
public:
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;

protected:
    /// With `positions` 0 there is one for each image.
    PositionSwitch(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap background,
                   const FilmStrip& strip, int positions, bool horizontal);

    virtual float valueAt(CPoint where) const;

private:
    int positions_;
    bool horizontal_;
};

class CVerticalSwitch : public PositionSwitch {
public:
    /// One position for each image of the view's height that the bitmap holds.
    CVerticalSwitch(const CRect& size, CControlListener* listener, std::int32_t tag,
                    const SharedBitmap& background, CPoint offset = {});
    CVerticalSwitch(const CRect& size, CControlListener* listener, std::int32_t tag, int subPixmaps,
                    int heightOfOneImage, int maxPositions, SharedBitmap background, CPoint offset = {});
};

class CHorizontalSwitch : public PositionSwitch {
public:
    /// One position for each image of the view's width that the bitmap holds side by side.
    CHorizontalSwitch(const CRect& size, CControlListener* listener, std::int32_t tag,
                      const SharedBitmap& background, CPoint offset = {});

    /// The images lie side by side in a bitmap that is wider than the view, and are stacked otherwise.
    CHorizontalSwitch(const CRect& size, CControlListener* listener, std::int32_t tag, int subPixmaps,
                      int sizeOfOneImage, int maxPositions, const SharedBitmap& background,
                      CPoint offset = {});
};

/// Rests at 0.5, and is 0 or 1 while one of its halves is held down. Three images. The halves are left
/// and right, or with kVertical top and bottom.
class CRockerSwitch : public PositionSwitch {
public:
    CRockerSwitch(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap background,
                  CPoint offset = {}, std::int32_t style = kHorizontal);
    CRockerSwitch(const CRect& size, CControlListener* listener, std::int32_t tag, int heightOfOneImage,
                  SharedBitmap background, CPoint offset = {}, std::int32_t style = kHorizontal);

    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;

protected:
    float valueAt(CPoint where) const override;
};

} // namespace tonalith
