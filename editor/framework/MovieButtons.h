#pragma once

#include "platform/gui/Buttons.h"

#include <cstdint>

namespace tonalith {

/// A two-state button that leaves presses with `kApple` to the views behind it.
class CMovieButton3 : public CMovieButton {
public:
    CMovieButton3(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap background);

    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
};

/// A band's on/off button. With an `altTag` above 0 it puts an unseen companion under that tag into its
/// parent, which the right button or Control toggles: the band's type.
///
/// Its bitmap has a column for each band, and four rows: the value set and clear with the companion off,
/// then the same with the companion on.
class CBandButton : public CMovieButton3 {
public:
    CBandButton(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap background,
                int column, std::int32_t altTag);

    void draw(CDrawContext& context) override;
    bool attached(CViewContainer& parent) override;
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;

private:
    bool isForCompanion(CButtonState buttons) const;

    int column_;
    std::int32_t altTag_;
    bool pressToCompanion_ = false;
    CMovieButton* typeButton_ = nullptr; ///< The parent owns it.
};

} // namespace tonalith
