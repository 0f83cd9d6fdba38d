#pragma once

#include "app/Instance.h"
#include "platform/os/MessageLoop.h"
#include "platform/os/Window.h"

namespace tonalith::app {

/// [window thread] The size that the instance's editor wants.
os::Size editorSize(const Instance& instance);

/// [window thread] Keeps an instance's editor open in a window, whose client area is made exactly the
/// editor and follows its size. The editor gets its idle time from the message loop. An instance has
/// one at a time, and both it and the window must outlive this.
class EmbeddedEditor {
public:
    EmbeddedEditor(Instance& instance, os::WindowHandle window);
    ~EmbeddedEditor();

    void highlight(int control, bool on, int colour);

    /// The host control whose view lies at a point of the window, or 0.
    int controlAt(os::Point point) const;

private:
    void close() noexcept;

    Instance& instance_;
    os::Timer idleTimer_;
};

} // namespace tonalith::app
