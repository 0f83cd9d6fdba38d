#pragma once

#include "platform/gui/FilmStripControl.h"

#include <cstdint>

namespace tonalith {

/// The base of the buttons: it shows its first image while its value is 0, and otherwise its second.
class TwoStateButton : public FilmStripControl {
protected:
    using FilmStripControl::FilmStripControl;

    int getImageIndex() const override;
};

/// Toggles between 0 and 1 at the press. Its two images are stacked, or with kHorizontal side by side.
class COnOffButton : public TwoStateButton {
public:
    COnOffButton(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap background,
                 std::int32_t style = 0);

    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
};

/// Toggles at the press, and goes back for as long as the press is dragged outside.
class CMovieButton : public TwoStateButton {
public:
    CMovieButton(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap background,
                 CPoint offset = {});
    CMovieButton(const CRect& size, CControlListener* listener, std::int32_t tag, int heightOfOneImage,
                 SharedBitmap background, CPoint offset = {});

    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;

private:
    void follow(CPoint where);

    float entryState_ = 0;
    bool wasInside_ = false;
};

/// Reports 1 at the press and 0 at the release, once each.
class CKickButton : public TwoStateButton {
public:
    CKickButton(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap background,
                CPoint offset = {});
    CKickButton(const CRect& size, CControlListener* listener, std::int32_t tag, int heightOfOneImage,
                SharedBitmap background, CPoint offset = {});

    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;
};

} // namespace tonalith
