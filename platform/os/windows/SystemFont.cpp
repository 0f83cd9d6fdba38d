#include "platform/os/SystemFont.h"

#include "platform/os/windows/Native.h"

namespace tonalith::os {

class SystemFont::Face {
public:
    Face() { SelectObject(measuring_, font_); }

    ~Face()
    {
        DeleteDC(measuring_);
        DeleteObject(font_);
    }

    HFONT font() const { return font_; }
    HDC measuring() const { return measuring_; }

private:
    /// A negative height is that of the em. The system takes its nearest font if this one is missing.
    HFONT font_ = CreateFontW(-kPixelsPerEm, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Arial");
    HDC measuring_ = CreateCompatibleDC(nullptr);
};

SystemFont::SystemFont() : face_(std::make_unique<Face>()) {}
SystemFont::~SystemFont() = default;

int SystemFont::textWidth(std::string_view text) const
{
    const std::wstring wide = toWide(text);
    SIZE extent = {};
    GetTextExtentPoint32W(face_->measuring(), wide.c_str(), wide.size(), &extent);
    return extent.cx;
}

void SystemFont::drawText(Surface& surface, std::string_view text, Point topLeft, Pixel colour, const Rect& clip) const
{
    const Rect visible = intersection(clip, surface.bounds());
    if (visible.empty())
        return;
    const SurfaceContext context(surface);
    SelectObject(context, face_->font());
    SetBkMode(context, TRANSPARENT);
    SetTextAlign(context, TA_LEFT | TA_BASELINE);
    SetTextColor(context, RGB(colour >> 16, colour >> 8, colour));

    const std::wstring wide = toWide(text);
    const RECT box = native(visible);
    ExtTextOutW(context, topLeft.x, topLeft.y + kAscent, ETO_CLIPPED, &box, wide.c_str(), wide.size(), nullptr);
}

} // namespace tonalith::os
