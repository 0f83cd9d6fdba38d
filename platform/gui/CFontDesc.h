#pragma once

#include "platform/os/SystemFont.h"

#include <optional>
#include <string_view>

namespace tonalith {

/// The kit's standard font: Arial 11, or its equal. It is opened when text is first drawn or measured.
class CFontDesc {
public:
    static constexpr int kAscent = os::SystemFont::kAscent;
    static constexpr int kLineHeight = os::SystemFont::kLineHeight;

    const os::SystemFont& getFace() const { return face_ ? *face_ : face_.emplace(); }
    int getStringWidth(std::string_view text) const { return text.empty() ? 0 : getFace().textWidth(text); }

private:
    mutable std::optional<os::SystemFont> face_;
};

enum class TextAlign { left, centre, right };

/// How much of the `spare` width lies left of a text.
constexpr int indentFor(TextAlign align, int spare)
{
    if (align == TextAlign::centre)
        return spare / 2;
    return align == TextAlign::right ? spare : 0;
}

} // namespace tonalith
