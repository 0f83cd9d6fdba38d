#pragma once

#include "platform/os/Geometry.h"
#include "platform/os/Message.h"

#include <string>
#include <string_view>

// Everything here is for the window thread. A window's coordinates start at the top left of its client area.

namespace tonalith::os {

class Surface;
struct NativeWindow;

/// Names any window of the process, whichever module made it, and may travel as a `void*`. It owns nothing.
/// Calls with null, or with a window that is gone, do nothing and answer null, false or zero.
using WindowHandle = NativeWindow*;

class MessageHandler {
public:
    /// Answers false to leave the message to the system's default handling. May destroy the window.
    virtual bool onMessage(const Message& message) = 0;

protected:
    ~MessageHandler() = default;
};

/// Keeps a window class registered: arrow pointer, black background, double clicks. Any number of objects may
/// hold the same name, and the last one unregisters it. It must outlive the windows made from it.
class WindowClass {
public:
    /// Throws `std::system_error` if the system refuses.
    explicit WindowClass(std::string_view name);
    ~WindowClass();

    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

/// Owns a visible window. Destroying it takes the windows inside it along; their owners may follow later.
class Window {
public:
    /// A child of `parent` with `bounds` in the parent's coordinates or, with a null parent, a top-level
    /// window whose client area has `bounds` on the screen. `handler` may be null, is not owned, and hears
    /// nothing during construction and destruction. Throws `std::system_error` if the system refuses.
    Window(const WindowClass& windowClass, std::string_view title, WindowHandle parent, const Rect& bounds,
           MessageHandler* handler = nullptr);
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowHandle handle() const { return handle_; }

private:
    WindowHandle handle_;
};

bool isWindow(WindowHandle window);
std::string windowTitle(WindowHandle window);

/// Null for a top-level window.
WindowHandle parentWindow(WindowHandle window);

/// The top-level window that holds `window`, or `window` itself.
WindowHandle rootWindow(WindowHandle window);

/// The innermost window under a point of the screen.
WindowHandle windowAt(Point onScreen);

Point toScreen(WindowHandle window, Point inWindow);
Point fromScreen(WindowHandle window, Point onScreen);

/// The size of the client area.
Size windowSize(WindowHandle window);

/// Gives the client area that size, and invalidates it. The top left corner stays.
void resizeWindow(WindowHandle window, Size size);

/// Hands a message to the window's handler at once. A paint is asked for with `invalidate` instead.
/// Windows carries only Shift and Control with the mouse, and reads the other modifiers from the keyboard.
void sendMessage(WindowHandle window, const Message& message);

/// Leaves a message for the message loop to deliver.
void postMessage(WindowHandle window, const Message& message);

/// Asks for a paint, which the message loop delivers once for all that has gathered.
void invalidate(WindowHandle window, const Rect& area);
void invalidate(WindowHandle window);

/// Delivers the window's outstanding paint at once.
void updateWindow(WindowHandle window);

/// Copies `area` of the surface, opaque, to the same place in the window, during a paint or outside one.
void present(WindowHandle window, const Surface& surface, const Rect& area);

/// What the window and the windows inside it show, after their outstanding paints. Every alpha is 255.
Surface windowPicture(WindowHandle window);

/// Sends all mouse input to one window, wherever the pointer is. Null ends that.
void setMouseCapture(WindowHandle window);
WindowHandle mouseCapture();

/// Sends the keys to that window. A click does not move the focus by itself.
void setKeyboardFocus(WindowHandle window);
WindowHandle keyboardFocus();

} // namespace tonalith::os
