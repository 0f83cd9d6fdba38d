/*
 * Plays a user at a real window and records what the window is sent. Every gesture is built from
 * single inputs that go through `perform`, which injects one and dispatches messages before it
 * returns. Pointer gestures first bring the pointer to their position, as a hand would. Each
 * window holds one of a fixed set of places on the screen from construction to destruction, so
 * windows that live together do not overlap.
 */
#include "tests/support/TestWindow.h"

#include "platform/os/Files.h"
#include "platform/os/Input.h"
#include "platform/os/MessageLoop.h"
#include "platform/os/Text.h"
#include "tests/support/BackEnd.h"

#include <png.h>

#include <array>
#include <stdexcept>

namespace tonalith::test {

using os::MessageType;

namespace {

/// Far enough from each other, and from the screen's edges, for a drag to leave a window.
constexpr std::array<os::Point, 4> kPlaces{{{1000, 1000}, {2200, 1000}, {1000, 2200}, {2200, 2200}}};
// Shared by all test windows of the process and changed without a lock.
std::array<bool, kPlaces.size()> placeTaken;

int takePlace()
{
    backend::claimScreen();
    const auto place = std::find(placeTaken.begin(), placeTaken.end(), false);
    if (place == placeTaken.end())
        throw std::logic_error("the screen has no room for another test window");
    *place = true;
    return static_cast<int>(place - placeTaken.begin());
}

} // namespace

// The members are built in the order of their declaration: the place and the class are needed by
// the window, and `received_` must already exist because the window is given `this` as its
// handler.
TestWindow::TestWindow(os::Size size)
    : place_(takePlace()),
      class_("TonalithTest"),
      window_(class_, "Test", nullptr, os::Rect::at(kPlaces[place_], size), this)
{
}

TestWindow::~TestWindow()
{
    placeTaken[place_] = false;
}

void TestWindow::moveTo(os::Point where, os::Modifiers modifiers)
{
    perform({.type = MessageType::mouseMove, .position = where, .modifiers = modifiers});
}

void TestWindow::press(os::Point where, os::Modifiers modifiers, os::MouseButton button)
{
    approach(where, modifiers);
    perform({.type = MessageType::mouseDown, .position = where, .button = button, .modifiers = modifiers});
}

void TestWindow::release(os::Point where, os::Modifiers modifiers, os::MouseButton button)
{
    approach(where, modifiers);
    perform({.type = MessageType::mouseUp, .position = where, .button = button, .modifiers = modifiers});
}

void TestWindow::click(os::Point where, os::Modifiers modifiers, os::MouseButton button)
{
    press(where, modifiers, button);
    release(where, modifiers, button);
}

void TestWindow::doubleClick(os::Point where, os::Modifiers modifiers, os::Point jitter)
{
    press(where, modifiers);
    release(where + jitter, modifiers);
    clickAgain(where + jitter, modifiers);
}

// The input itself is marked as a double click, so the result does not hang on the clock.
void TestWindow::clickAgain(os::Point where, os::Modifiers modifiers)
{
    approach(where, modifiers);
    perform({.type = MessageType::mouseDown,
             .position = where,
             .button = os::MouseButton::left,
             .doubleClick = true,
             .modifiers = modifiers});
    release(where, modifiers);
}

void TestWindow::turnWheel(os::Point where, int notches, os::Modifiers modifiers)
{
    approach(where, modifiers);
    perform({.type = MessageType::mouseWheel,
             .position = where,
             .modifiers = modifiers,
             .wheelDelta = notches * os::kWheelNotch});
}

// Multiplying before dividing makes the last step land exactly on `to`. From (10, 10) to (20, 13)
// the moves go to (12, 10), (15, 11), (17, 12) and (20, 13), and the release then needs no move of
// its own.
void TestWindow::drag(os::Point from, os::Point to, os::Modifiers modifiers, os::MouseButton button)
{
    constexpr int kSteps = 4;
    const os::Point way = to - from;
    press(from, modifiers, button);
    for (int step = 1; step <= kSteps; ++step)
        moveTo(from + os::Point{way.x * step / kSteps, way.y * step / kSteps}, modifiers);
    release(to, modifiers, button);
}

void TestWindow::pressKey(os::Key key, os::Modifiers modifiers)
{
    for (MessageType type : {MessageType::keyDown, MessageType::keyUp})
        perform({.type = type, .modifiers = modifiers, .key = key});
}

// Unlike pressKey, this names the key by its character and leaves `key` unset.
void TestWindow::pressShortcut(char letter)
{
    for (MessageType type : {MessageType::keyDown, MessageType::keyUp})
        perform({.type = type, .modifiers = kWithControl, .character = static_cast<char32_t>(letter)});
}

// Sends one character message for each code point, not for each byte, with no key going down or
// up.
void TestWindow::type(std::string_view text)
{
    for (char32_t character : os::decodeUtf8(text))
        perform({.type = MessageType::character, .character = character});
}

os::Surface TestWindow::picture() const
{
    return os::windowPicture(handle());
}

std::vector<os::Message> TestWindow::received(MessageType type) const
{
    // Filters a copy, so the record stays whole and can be asked again.
    std::vector<os::Message> messages = received_;
    std::erase_if(messages, [&](const os::Message& message) { return message.type != type; });
    return messages;
}

bool TestWindow::onMessage(const os::Message& message)
{
    received_.push_back(message);
    return false;
}

void TestWindow::approach(os::Point where, os::Modifiers modifiers)
{
    // The pointer is known in screen coordinates, so `where` is converted before comparing.
    // Skipping a needless move keeps extra mouseMove messages out of `received`.
    if (os::pointerPosition() != os::toScreen(handle(), where))
        moveTo(where, modifiers);
}

// Dispatching after every single input keeps the messages in order, and lets a handler's effects
// be seen before the next input.
void TestWindow::perform(const os::Message& input)
{
    backend::injectInput(handle(), input);
    os::dispatchMessages();
}

void savePng(const os::Surface& picture, const std::filesystem::path& file)
{
    // The pixels are copied because the picture is const and each alpha must be made opaque, or
    // viewers would show parts as transparent.
    std::vector<os::Pixel> pixels(picture.pixels().begin(), picture.pixels().end());
    for (os::Pixel& pixel : pixels)
        pixel |= os::kOpaque;

    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width();
    image.height = picture.height();
    image.format = PNG_FORMAT_BGRA;
    // The first 0 asks for no conversion to 8 bits, and the second is the row stride, which tells
    // libpng that the rows are packed without gaps. On failure libpng leaves its reason in
    // `image.message`.
    if (!png_image_write_to_file(&image, os::toUtf8(file).c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
}

} // namespace tonalith::test
