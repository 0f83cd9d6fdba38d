#pragma once

#include "platform/os/Surface.h"
#include "platform/os/Window.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace tonalith::test {

constexpr os::Modifiers kWithShift{.shift = true};
constexpr os::Modifiers kWithControl{.control = true};
constexpr os::Modifiers kWithAlt{.alt = true};
constexpr os::Modifiers kWithHostKeys{.control = true, .system = true};

/// A top-level window, and a user at it. Positions are in its coordinates, and may lie a little outside it.
/// Input takes the system's own road (hooks, capture, focus), and has been handled when a call returns.
/// Up to four such windows lie side by side.
class TestWindow : private os::MessageHandler {
public:
    explicit TestWindow(os::Size size = {760, 630});
    virtual ~TestWindow();

    os::WindowHandle handle() const { return window_.handle(); }

    void moveTo(os::Point where, os::Modifiers modifiers = {});

    /// These move the pointer first, if it is elsewhere. Two clicks never make a double click.
    void press(os::Point where, os::Modifiers modifiers = {}, os::MouseButton button = os::MouseButton::left);
    void release(os::Point where, os::Modifiers modifiers = {},
                 os::MouseButton button = os::MouseButton::left);
    void click(os::Point where, os::Modifiers modifiers = {}, os::MouseButton button = os::MouseButton::left);
    /// The hand moves by `jitter` during the first click.
    void doubleClick(os::Point where, os::Modifiers modifiers = {}, os::Point jitter = {});
    /// The second click of a double click, however long after the first it comes.
    void clickAgain(os::Point where, os::Modifiers modifiers = {});
    void turnWheel(os::Point where, int notches, os::Modifiers modifiers = {});

    /// Presses, moves in four steps, and releases.
    void drag(os::Point from, os::Point to, os::Modifiers modifiers = {},
              os::MouseButton button = os::MouseButton::left);

    /// Presses and releases a key, or a letter key from 'a' to 'z' as a shortcut with Control.
    void pressKey(os::Key key, os::Modifiers modifiers = {});
    void pressShortcut(char letter);

    /// Sends the characters of a UTF-8 text.
    void type(std::string_view text);

    os::Surface picture() const;

    /// The messages of one kind that have reached this window itself, oldest first.
    std::vector<os::Message> received(os::MessageType type) const;

private:
    bool onMessage(const os::Message& message) override;
    void approach(os::Point where, os::Modifiers modifiers);
    void perform(const os::Message& input);

    std::vector<os::Message> received_;
    int place_;
    os::WindowClass class_;
    os::Window window_;
};

/// Writes the picture, without its alpha, as a PNG file. Throws if that fails.
void savePng(const os::Surface& picture, const std::filesystem::path& file);

} // namespace tonalith::test
