/*
 * Opens a plug-in's view inside a host window and keeps the window at the view's size. The view is
 * created first, then the window is fitted, and only then is it handed over as the port. Closing
 * takes the port back and removes the resize handler.
 */
#include "app/EmbeddedEditor.h"

#include "app/Failure.h"

namespace tonalith::app {
namespace {

constexpr int kIdleMilliseconds = 10;

HostRect viewRect(const Instance& instance)
{
    HostRect rect{};
    check(instance.call(&PlugInCalls::getViewRect, &rect));
    return rect;
}

} // namespace

os::Size editorSize(const Instance& instance)
{
    const HostRect rect = viewRect(instance);
    // Only the differences matter, as the rectangle need not start at 0, 0.
    return {rect.right - rect.left, rect.bottom - rect.top};
}

EmbeddedEditor::EmbeddedEditor(Instance& instance, os::WindowHandle window)
    : instance_(instance), idleTimer_(kIdleMilliseconds, [&instance] { instance.call(&PlugInCalls::idle); })
{
    const auto fitWindow = [&instance, window] { os::resizeWindow(window, editorSize(instance)); };
    check(instance.call(&PlugInCalls::createView));
    fitWindow();

    const WindowPort port{window, viewRect(instance)};
    instance.setResizeHandler(fitWindow);
    // A constructor that throws runs no destructor, so the resize handler, which holds `window`,
    // has to be removed here.
    if (const ErrorCode answer = instance.call(&PlugInCalls::setWindowPort, &port); answer != kNoError) {
        close();
        throw PlugInFailure(answer);
    }
}

EmbeddedEditor::~EmbeddedEditor()
{
    close();
}

void EmbeddedEditor::close() noexcept
{
    instance_.call(&PlugInCalls::setWindowPort, nullptr);
    instance_.setResizeHandler({});
}

void EmbeddedEditor::highlight(int control, bool on, int colour)
{
    check(instance_.call(&PlugInCalls::setControlHighlight, control, on, colour));
}

int EmbeddedEditor::controlAt(os::Point point) const
{
    std::int32_t control = 0;
    // x takes the upper 16 bits and y the lower. Without the cast, a negative y would overwrite x:
    // (3, -1) packs to 0x0003FFFF.
    const std::int32_t packed = point.x << 16 | static_cast<std::uint16_t>(point.y);
    check(instance_.call(&PlugInCalls::getControlAtPoint, packed, &control));
    return control;
}

} // namespace tonalith::app
