/*
 * Keeps a picture per window and composes them into one when asked. Invalidated areas gather in
 * the window's state until updateWindow sends a paint, whose handler can hand over its pixels
 * through present. Each new piece of picture is noted at the top-level window, where
 * takePictureChange collects it for the screen.
 */
#include "platform/os/linux/Screen.h"
#include "platform/os/linux/system/Desktop.h"

#include <utility>

namespace tonalith::os {

namespace {

/// Fills `area` of `to` from a picture whose top left corner lies at `origin`.
void copyArea(const Surface& from, Point origin, Surface& to, Rect area)
{
    // Cutting to both surfaces keeps the unchecked row copies below in range.
    area = intersection(intersection(area, to.bounds()), Rect::at(origin, from.size()));
    if (area.empty())
        return;
    for (int y = area.top; y < area.bottom; ++y)
        std::copy_n(&from.row(y - origin.y)[area.left - origin.x], area.width(), &to.row(y)[area.left]);
}

// Children are drawn over their parent from back to front, each cut to what is visible of the
// parent. The window must exist, as its state is used unchecked.
void compose(WindowHandle window, Point origin, const Rect& clip, Surface& picture)
{
    const Surface& own = stateOf(window)->picture;
    const Rect visible = intersection(clip, Rect::at(origin, own.size()));
    copyArea(own, origin, picture, visible);
    for (WindowHandle child : childrenOf(window))
        compose(child, origin + stateOf(child)->bounds.origin(), visible, picture);
}

void paintBlack(WindowHandle window, const Rect& area)
{
    if (WindowState* state = stateOf(window)) {
        // The blank surface has the area's size and is laid at the area's origin, so it covers
        // just that part.
        copyArea(Surface(area.size()), area.origin(), state->picture, area);
        notePictureChange(window, area);
    }
}

} // namespace

Surface::Storage Surface::allocate(Size size)
{
    // The empty parentheses set the pixels to zero. A failed allocation gives null and no
    // exception, and widening the first factor keeps the product from overflowing an int.
    return Storage(new (std::nothrow) Pixel[static_cast<std::size_t>(size.width) * size.height](), {nullptr});
}

void Surface::Release::operator()(Pixel* pixels) const
{
    delete[] pixels;
}

void invalidate(WindowHandle window, const Rect& area)
{
    if (WindowState* state = stateOf(window))
        state->invalid = enclosure(state->invalid, intersection(area, state->picture.bounds()));
}

void invalidate(WindowHandle window)
{
    invalidate(window, Rect::at({}, windowSize(window)));
}

void updateWindow(WindowHandle window)
{
    WindowState* state = stateOf(window);
    if (!state || state->invalid.empty())
        return;
    // Taken before the handler runs, so that an area invalidated while painting waits for the next
    // update and is not lost. `state` may dangle after the delivery, which is why paintBlack looks
    // it up anew.
    const Rect area = std::exchange(state->invalid, {});
    if (!deliver(window, {.type = MessageType::paint, .area = area}))
        paintBlack(window, area);
}

void updateTree(WindowHandle window)
{
    // The children are listed after their parent has painted, so any created or destroyed by its
    // handler are accounted for. Null is no window itself but the parent of the top-level ones.
    updateWindow(window);
    for (WindowHandle child : childrenOf(window))
        updateTree(child);
}

void present(WindowHandle window, const Surface& surface, const Rect& area)
{
    if (WindowState* state = stateOf(window)) {
        copyArea(surface, {}, state->picture, area);
        notePictureChange(window, area);
    }
}

Surface windowPicture(WindowHandle window)
{
    // The check matters: with null, updateTree would paint every window.
    if (isWindow(window))
        updateTree(window);
    Surface picture(windowSize(window));
    copyPicture(window, picture.bounds(), picture);
    for (Pixel& pixel : picture.pixels())
        pixel |= kOpaque;
    return picture;
}

void copyPicture(WindowHandle window, const Rect& area, Surface& copy)
{
    if (isWindow(window))
        compose(window, {}, area, copy);
}

void notePictureChange(WindowHandle window, const Rect& area)
{
    const WindowHandle topLevel = rootWindow(window);
    if (WindowState* state = stateOf(topLevel)) {
        // A child at (10, 20) that changes at (5, 5) marks (15, 25) in its top-level window,
        // wherever that is on the screen.
        const Point origin = fromScreen(topLevel, toScreen(window, area.origin()));
        state->changed = enclosure(state->changed, Rect::at(origin, area.size()));
    }
}

std::optional<Rect> takePictureChange(WindowHandle topLevel)
{
    WindowState* state = stateOf(topLevel);
    if (!state || state->changed.empty())
        return std::nullopt;
    return std::exchange(state->changed, {});
}

} // namespace tonalith::os
