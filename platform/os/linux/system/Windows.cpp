/*
 * Holds the one Desktop and the tree of windows in it, which is stored as a flat map whose entries
 * name their parents. Window adds and removes entries, and the queries look a handle up each time,
 * so a window that is gone yields a neutral answer. Coordinates are converted by walking up the
 * parents. Messages go straight to a handler through deliver, by way of sendMessage, or into the
 * queue through postMessage.
 */
#include "platform/os/linux/system/Desktop.h"

#include <system_error>

namespace tonalith::os {

Desktop desktop;

namespace {

// childrenOf returns a list of its own, so erasing entries does not disturb the loop. The handlers
// are not told.
void destroyTree(WindowHandle window)
{
    for (WindowHandle child : childrenOf(window))
        destroyTree(child);
    desktop.windows.erase(window);
}

// The map runs from back to front, so the last match is the frontmost. The search goes on inside
// it: (30, 40) in a window at (10, 10) becomes (20, 30). Where no child matches, the answer is
// `parent`, which is null on the bare screen.
WindowHandle innermostAt(WindowHandle parent, Point inParent)
{
    WindowHandle front = nullptr;
    for (const auto& [window, state] : desktop.windows) {
        if (state.parent == parent && state.bounds.contains(inParent))
            front = window;
    }
    return front ? innermostAt(front, inParent - stateOf(front)->bounds.origin()) : parent;
}

} // namespace

WindowState* stateOf(WindowHandle window)
{
    const auto entry = desktop.windows.find(window);
    // The pointer stays good while other windows come and go, but not once this one is erased.
    return entry == desktop.windows.end() ? nullptr : &entry->second;
}

std::vector<WindowHandle> childrenOf(WindowHandle parent)
{
    std::vector<WindowHandle> children;
    for (const auto& [window, state] : desktop.windows) {
        if (state.parent == parent)
            children.push_back(window);
    }
    return children;
}

// All classes are alike here, so there is nothing to register.
WindowClass::WindowClass(std::string_view name) : name_(name) {}
WindowClass::~WindowClass() = default;

Window::Window(const WindowClass&, std::string_view title, WindowHandle parent, const Rect& bounds,
               MessageHandler* handler)
    : handle_(reinterpret_cast<WindowHandle>(++desktop.lastHandle))
{
    // Thrown before the window is entered, so nothing has to be undone.
    if (parent && !isWindow(parent))
        throw std::system_error(make_error_code(std::errc::invalid_argument), "the parent window is gone");
    desktop.windows.emplace(handle_,
                            WindowState{parent, bounds, std::string(title), handler, Surface(bounds.size())});
    invalidate(handle_);
}

Window::~Window()
{
    // Both are asked before the tree goes, because afterwards the parent is unknown and a focus
    // inside the tree already reads as null.
    const WindowHandle parent = parentWindow(handle_);
    const bool focusWasSet = keyboardFocus() != nullptr;
    destroyTree(handle_);
    // The parent's own picture is intact, but the composed one has to be copied again where the
    // window was. For a top-level window there is no parent and this does nothing.
    notePictureChange(parent, Rect::at({}, windowSize(parent)));
    if (focusWasSet && !keyboardFocus())
        setKeyboardFocus(parent);
}

bool isWindow(WindowHandle window)
{
    return stateOf(window) != nullptr;
}

std::string windowTitle(WindowHandle window)
{
    const WindowState* state = stateOf(window);
    return state ? state->title : std::string();
}

WindowHandle parentWindow(WindowHandle window)
{
    const WindowState* state = stateOf(window);
    return state ? state->parent : nullptr;
}

WindowHandle rootWindow(WindowHandle window)
{
    // The climb ends at a window without a parent. A handle that is gone ends it at once and gives
    // null.
    while (const WindowHandle parent = parentWindow(window))
        window = parent;
    return isWindow(window) ? window : nullptr;
}

WindowHandle windowAt(Point onScreen)
{
    return innermostAt(nullptr, onScreen);
}

Point toScreen(WindowHandle window, Point inWindow)
{
    for (const WindowState* state = stateOf(window); state; state = stateOf(state->parent))
        inWindow = inWindow + state->bounds.origin();
    return inWindow;
}

Point fromScreen(WindowHandle window, Point onScreen)
{
    // The window's own origin on the screen is what toScreen makes of its point (0, 0).
    return onScreen - toScreen(window, {});
}

Size windowSize(WindowHandle window)
{
    const WindowState* state = stateOf(window);
    return state ? state->bounds.size() : Size{};
}

void resizeWindow(WindowHandle window, Size size)
{
    WindowState* state = stateOf(window);
    if (!state)
        return;
    if (size != state->bounds.size()) {
        // Noted while the old size still holds, so that a shrinking window also refreshes the
        // strip it gives up.
        notePictureChange(window, state->picture.bounds());
        state->bounds = Rect::at(state->bounds.origin(), size);
        state->picture = Surface(size);
        // The old area may reach beyond the new picture. The call below invalidates the whole
        // window, even when the size is unchanged.
        state->invalid = {};
    }
    invalidate(window);
}

bool deliver(WindowHandle window, const Message& message)
{
    const WindowState* state = stateOf(window);
    return state && state->handler && state->handler->onMessage(message);
}

void sendMessage(WindowHandle window, const Message& message)
{
    // Just the wheel climbs to the parents, until a handler takes it or the top is reached. Its
    // position is converted at each step, as it is relative to the window that receives it.
    if (deliver(window, message) || message.type != MessageType::mouseWheel)
        return;
    if (const WindowHandle parent = parentWindow(window)) {
        Message passedOn = message;
        passedOn.position = fromScreen(parent, toScreen(window, message.position));
        sendMessage(parent, passedOn);
    }
}

void postMessage(WindowHandle window, const Message& message)
{
    // Marked as no input, so the loop sends it to this very window without routing.
    desktop.queue.push_back({window, message, false});
}

} // namespace tonalith::os
