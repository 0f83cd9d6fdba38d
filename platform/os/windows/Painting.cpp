#include "platform/os/Surface.h"
#include "platform/os/windows/Native.h"

// To most of the system's calls a null window means the whole screen, so it is turned away first.

namespace tonalith::os {

namespace {

/// A device context that draws into a surface, or reads from it. The pixels are up to date once it is gone.
class SurfaceContext {
public:
    explicit SurfaceContext(const Surface& surface) { SelectObject(context_, surface.nativeHandle()); }

    ~SurfaceContext()
    {
        GdiFlush();
        DeleteDC(context_);
    }

    SurfaceContext(const SurfaceContext&) = delete;
    SurfaceContext& operator=(const SurfaceContext&) = delete;

    operator HDC() const { return context_; }

private:
    HDC context_ = CreateCompatibleDC(nullptr);
};

} // namespace

Surface::Storage Surface::allocate(Size size)
{
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.width;
    format.bmiHeader.biHeight = -size.height; // The top row comes first.
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;

    void* pixels = nullptr;
    const HBITMAP section = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);
    return Storage(static_cast<Pixel*>(pixels), {section});
}

void Surface::Release::operator()(Pixel*) const
{
    DeleteObject(handle);
}

void invalidate(WindowHandle window, const Rect& area)
{
    const RECT rect = native(area);
    if (window && !area.empty())
        InvalidateRect(native(window), &rect, FALSE);
}

void invalidate(WindowHandle window)
{
    if (window)
        InvalidateRect(native(window), nullptr, FALSE);
}

void updateWindow(WindowHandle window)
{
    if (window)
        UpdateWindow(native(window));
}

void present(WindowHandle window, const Surface& surface, const Rect& area)
{
    const Rect part = intersection(area, surface.bounds());
    if (!isWindow(window) || part.empty())
        return;
    const HDC screen = GetDC(native(window));
    BitBlt(screen, part.left, part.top, part.width(), part.height(), SurfaceContext(surface), part.left,
           part.top, SRCCOPY);
    ReleaseDC(native(window), screen);
}

Surface windowPicture(WindowHandle window)
{
    if (isWindow(window))
        RedrawWindow(native(window), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    Surface picture(windowSize(window));
    if (picture.empty())
        return picture;

    // Unlike the window's ordinary context, this one does not leave out the children.
    const HDC screen = GetDCEx(native(window), nullptr, DCX_CACHE);
    BitBlt(SurfaceContext(picture), 0, 0, picture.width(), picture.height(), screen, 0, 0, SRCCOPY);
    ReleaseDC(native(window), screen);
    for (Pixel& pixel : picture.pixels())
        pixel |= kOpaque;
    return picture;
}

} // namespace tonalith::os
