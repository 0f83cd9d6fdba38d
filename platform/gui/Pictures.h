#pragma once

#include "platform/gui/FilmStripControl.h"

#include <cstdint>

namespace tonalith {

/// Shows the image that stands for its value, and takes no press.
class CMovieBitmap : public FilmStripControl {
public:
    CMovieBitmap(const CRect& size, CControlListener* listener, std::int32_t tag,
                 const SharedBitmap& background, CPoint offset = {});
    CMovieBitmap(const CRect& size, CControlListener* listener, std::int32_t tag, int subPixmaps,
                 int heightOfOneImage, SharedBitmap background, CPoint offset = {});
};

/// Plays its images in a loop, one for each idle, while its value is not 0. A click starts or stops it.
class CAutoAnimation : public CMovieBitmap {
public:
    using CMovieBitmap::CMovieBitmap;

    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    void onIdle() override;

protected:
    int getImageIndex() const override { return image_; }

private:
    int image_ = 0;
};

/// An unseen hot spot. A click shows the bitmap over everything, in `displayRect` of the frame, until
/// the next click or key. Its value is 1 meanwhile.
class CSplashScreen : public CControl {
public:
    CSplashScreen(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap background,
                  const CRect& displayRect, CPoint offset = {});

    void draw(CDrawContext& /*context*/) override {}
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;

private:
    class Splash;

    CRect displayRect_;
    CPoint offset_;
};

/// A row of lights, lit up to its value: from the bottom, or with kHorizontal from the left.
class CVuMeter : public CControl {
public:
    CVuMeter(const CRect& size, SharedBitmap onBitmap, SharedBitmap offBitmap, int nbLed,
             std::int32_t style = kVertical);

    void draw(CDrawContext& context) override;

private:
    SharedBitmap onBitmap_;
    int ledCount_;
    bool horizontal_;
};

} // namespace tonalith
