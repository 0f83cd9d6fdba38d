/*
 * Drains SDL's event queue and turns each event that matters into a message for the window. read()
 * hands over the batch gathered so far and starts an empty one. The pointer position and the
 * modifiers outlive the batch, because add() stamps them on messages whose events do not carry
 * them: a wheel message gets the position of the last move or click and the modifiers of the last
 * key event.
 */
#include "app/devices/linux/EventReader.h"

#include "platform/os/Text.h"

#include <cmath>
#include <map>
#include <utility>

namespace tonalith::app {
namespace {

using os::MessageType;

const std::map<Uint8, os::MouseButton> kButtons{
    {SDL_BUTTON_LEFT, os::MouseButton::left},   {SDL_BUTTON_MIDDLE, os::MouseButton::middle},
    {SDL_BUTTON_RIGHT, os::MouseButton::right}, {SDL_BUTTON_X1, os::MouseButton::extra1},
    {SDL_BUTTON_X2, os::MouseButton::extra2},
};

const std::map<SDL_Keycode, os::Key> kKeys{
    {SDLK_RETURN, os::Key::enter},  {SDLK_KP_ENTER, os::Key::enter},      {SDLK_ESCAPE, os::Key::escape},
    {SDLK_TAB, os::Key::tab},       {SDLK_BACKSPACE, os::Key::backspace}, {SDLK_DELETE, os::Key::del},
    {SDLK_LEFT, os::Key::left},     {SDLK_RIGHT, os::Key::right},         {SDLK_UP, os::Key::up},
    {SDLK_DOWN, os::Key::down},     {SDLK_HOME, os::Key::home},           {SDLK_END, os::Key::end},
    {SDLK_PAGEUP, os::Key::pageUp}, {SDLK_PAGEDOWN, os::Key::pageDown},
};

// Window events that are neither here nor tested in onWindow() are ignored.
const std::map<Uint8, MessageType> kWindowEvents{
    {SDL_WINDOWEVENT_LEAVE, MessageType::mouseLeave},
    {SDL_WINDOWEVENT_FOCUS_GAINED, MessageType::activate},
    {SDL_WINDOWEVENT_FOCUS_LOST, MessageType::deactivate},
    {SDL_WINDOWEVENT_CLOSE, MessageType::close},
};

} // namespace

EventReader::Events EventReader::read()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        translate(event);
    // The exchange also clears `exposed`, so each loss of the picture is reported once.
    return std::exchange(events_, {});
}

void EventReader::translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return onMove(event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return onButton(event.button);
    case SDL_MOUSEWHEEL:
        return onWheel(event.wheel);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return onKey(event.key);
    case SDL_TEXTINPUT:
        return onText(event.text);
    case SDL_WINDOWEVENT:
        return onWindow(event.window);
    default:
        return;
    }
}

void EventReader::onMove(const SDL_MouseMotionEvent& event)
{
    // Only the newest message is looked at, so a press between two moves keeps both of them, and a
    // drag still starts where it was pressed.
    if (!events_.input.empty() && events_.input.back().type == MessageType::mouseMove)
        events_.input.pop_back();
    pointer_ = {event.x, event.y};
    add(MessageType::mouseMove);
}

void EventReader::onButton(const SDL_MouseButtonEvent& event)
{
    if (!kButtons.contains(event.button))
        return;
    const bool down = event.state == SDL_PRESSED;
    pointer_ = {event.x, event.y};
    os::Message& message = add(down ? MessageType::mouseDown : MessageType::mouseUp);
    message.button = kButtons.at(event.button);
    // SDL goes on counting through a run of quick presses. Taking the even ones makes the second
    // and the fourth double clicks, while the third counts as a single one. A release is never a
    // double click.
    message.doubleClick = down && event.clicks % 2 == 0;
}

void EventReader::onWheel(const SDL_MouseWheelEvent& event)
{
    // A turn so small that it rounds to 0 adds no message.
    if (const auto delta = static_cast<int>(std::lround(event.preciseY * os::kWheelNotch)); delta != 0)
        add(MessageType::mouseWheel).wheelDelta = delta;
}

void EventReader::onKey(const SDL_KeyboardEvent& event)
{
    const auto held = [&event](int keys) { return (event.keysym.mod & keys) != 0; };
    modifiers_ = {held(KMOD_SHIFT), held(KMOD_CTRL), held(KMOD_ALT), held(KMOD_GUI)};

    const SDL_Keycode code = event.keysym.sym;
    os::Message& message = add(event.state == SDL_PRESSED ? MessageType::keyDown : MessageType::keyUp);
    message.key = kKeys.contains(code) ? kKeys.at(code) : os::Key::other;
    // SDL's codes for the letter keys are the lower-case ASCII codes, with or without Shift. Other
    // keys give 0 here; what they type arrives through onText().
    message.character = code >= SDLK_a && code <= SDLK_z ? code : 0;
}

void EventReader::onText(const SDL_TextInputEvent& event)
{
    // One event can hold several characters, and each becomes a message of its own.
    for (const char32_t character : os::decodeUtf8(event.text))
        events_.input.push_back({.type = MessageType::character, .character = character});
}

void EventReader::onWindow(const SDL_WindowEvent& event)
{
    // Either event calls for the whole picture to be drawn again, so a flag is enough, however
    // many of them arrive.
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        events_.exposed = true;
    else if (kWindowEvents.contains(event.event))
        add(kWindowEvents.at(event.event));
}

// The reference holds only until the next message is added, which may move the vector's contents.
os::Message& EventReader::add(MessageType type)
{
    return events_.input.emplace_back(
        os::Message{.type = type, .position = pointer_, .modifiers = modifiers_});
}

} // namespace tonalith::app
