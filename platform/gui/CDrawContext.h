#pragma once

#include "platform/gui/CBitmap.h"
#include "platform/gui/CColor.h"
#include "platform/gui/CFontDesc.h"
#include "platform/gui/Geometry.h"
#include "platform/os/Surface.h"

#include <span>
#include <string_view>

namespace tonalith {

/// Draws into a surface, whose alpha it ignores. Every coordinate, the clip rectangle's too, is relative
/// to the offset, which a container moves to its own corner while its children draw. Colours blend by
/// their alpha, except the font's. Texts are UTF-8. [window thread]
class CDrawContext {
public:
    /// Narrows the clip rectangle, then moves the offset, for as long as it lives.
    class Scope {
    public:
        Scope(CDrawContext& context, const CRect& clip, CPoint origin = {});
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CDrawContext& context_;
        CRect clip_;
        CPoint offset_;
    };

    CDrawContext(os::Surface& target, const CFontDesc& font);

    CRect getClipRect() const { return clip_.moved(CPoint{} - offset_); }
    void setClipRect(const CRect& clip);

    void setFrameColor(CColor colour) { frameColour_ = colour; }
    void setFillColor(CColor colour) { fillColour_ = colour; }
    void setFontColor(CColor colour) { fontColour_ = colour; }

    /// One pixel wide in the frame colour, both ends included.
    void drawLine(CPoint from, CPoint to);

    /// The outermost pixels of `rect` in the frame colour.
    void frameRect(const CRect& rect);

    void fillRect(const CRect& rect);

    /// Smooth shapes in the fill colour. A stroke joins the centres of the given pixels and has round ends.
    void fillRoundRect(const CRect& rect, float radius);
    void fillStroke(std::span<const CPoint> points, float width);

    /// The soft shadow that `rect` casts, fading from the fill colour to nothing over `blur` pixels.
    void fillShadow(const CRect& rect, int blur);

    void drawBitmap(const CBitmap& bitmap, const CRect& rect, CPoint offset = {});

    /// Starts the text at `baseline.x`. The letters stand on the row above `baseline.y`.
    void drawString(std::string_view text, CPoint baseline);

    /// Centres the text vertically in `rect`, and clips it to that. One that is too wide shows its start.
    void drawString(std::string_view text, const CRect& rect, TextAlign align = TextAlign::centre);

    int getStringWidth(std::string_view text) const { return font_.getStringWidth(text); }

private:
    template <typename Coverage>
    void blendArea(const CRect& rect, CColor colour, Coverage coverage);
    void fill(const CRect& rect, CColor colour);

    os::Surface& target_;
    const CFontDesc& font_;
    CRect clip_; ///< In the target's coordinates, and inside it.
    CPoint offset_;
    CColor frameColour_ = kBlackColour;
    CColor fillColour_ = kWhiteColour;
    CColor fontColour_ = kWhiteColour;
};

} // namespace tonalith
