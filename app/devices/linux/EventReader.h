#pragma once

#include "platform/os/Message.h"

#include <SDL.h>

#include <vector>

namespace tonalith::app {

/// Turns SDL's events into the input of a top-level window.
class EventReader {
public:
    struct Events {
        std::vector<os::Message> input;
        /// The screen has lost what the window showed.
        bool exposed = false;
    };

    /// All that has happened since the last call. Of several moves in a row only the last is kept.
    Events read();

private:
    void translate(const SDL_Event& event);
    void onMove(const SDL_MouseMotionEvent& event);
    void onButton(const SDL_MouseButtonEvent& event);
    void onWheel(const SDL_MouseWheelEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void onText(const SDL_TextInputEvent& event);
    void onWindow(const SDL_WindowEvent& event);
    os::Message& add(os::MessageType type);

    Events events_;
    /// As of the event in hand. SDL's own state is that after the last event in its queue.
    os::Point pointer_;
    os::Modifiers modifiers_;
};

} // namespace tonalith::app
