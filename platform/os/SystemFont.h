#pragma once

#include "platform/os/Geometry.h"
#include "platform/os/Surface.h"

#include <memory>
#include <string_view>

namespace tonalith::os {

/// [window thread] Arial at 11 pixels to the em, or Liberation Sans, which has the same measures. Texts are
/// single lines of UTF-8. Making one opens the font, so keep it for as long as there is text to draw.
class SystemFont {
public:
    /// From the top of a line to its baseline, and to the top of the next line.
    static constexpr int kAscent = 11;
    static constexpr int kLineHeight = 14;

    /// A missing font is reported on standard error; all text then has no width and draws nothing.
    SystemFont();
    ~SystemFont();

    int textWidth(std::string_view text) const;

    /// Draws anti-aliased text, inside `clip` only. No alpha is read or changed.
    void drawText(Surface& surface, std::string_view text, Point topLeft, Pixel colour,
                  const Rect& clip) const;

private:
    class Glyphs;
    std::unique_ptr<Glyphs> glyphs_;
};

} // namespace tonalith::os
