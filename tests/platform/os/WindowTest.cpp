/*
 * Builds a small tree of windows, feeds simulated input to the top one and checks which window
 * gets which message, with which coordinates. Each Child records what it receives before its
 * optional reaction decides whether the message is taken. Painting, capture, focus, the message
 * queue and destruction from within a handler are tested on the same tree.
 */
#include "platform/os/Window.h"

#include "platform/os/Input.h"
#include "platform/os/MessageLoop.h"
#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>

namespace tonalith::os {
namespace {

using enum MessageType;
using testing::ElementsAre;

/// A child window that keeps its messages.
struct Child final : MessageHandler {
    Child(WindowHandle parent, const Rect& bounds)
    {
        window.emplace(windowClass, "Child", parent, bounds, this);
    }

    // The message is stored before the reaction runs, as that may destroy the window. Without a
    // reaction nothing is taken, so the system goes on with its own handling.
    bool onMessage(const Message& message) override
    {
        messages.push_back(message);
        return react && react(message);
    }

    WindowHandle handle() const { return window->handle(); }

    // Returns copies in order of arrival, so a test may keep them while more messages come in.
    std::vector<Message> received(MessageType type) const
    {
        std::vector<Message> found = messages;
        std::erase_if(found, [&](const Message& message) { return message.type != type; });
        return found;
    }

    std::function<bool(const Message&)> react;
    std::vector<Message> messages;
    WindowClass windowClass{"Child"};
    // Declared last and so destroyed first: messages sent while the window closes still find the
    // list and the reaction, and the window class outlives its window.
    std::optional<Window> window;
};

struct WindowTree : testing::Test {
    // Parents come before their children, whose constructors need the handles. In the top window,
    // outer spans {10, 20, 110, 90} and inner {15, 25, 55, 55}; the positions in the tests below
    // rest on this.
    test::TestWindow top{{200, 100}};
    Child outer{top.handle(), {10, 20, 110, 90}};
    Child inner{outer.handle(), {5, 5, 45, 35}};
};

TEST_F(WindowTree, KnowsItsShapeAndLosesChildrenWithTheirParent)
{
    EXPECT_EQ(rootWindow(inner.handle()), top.handle());
    EXPECT_EQ(parentWindow(inner.handle()), outer.handle());
    EXPECT_EQ(parentWindow(top.handle()), nullptr);
    EXPECT_EQ(windowTitle(inner.handle()), "Child");

    const Point corner = toScreen(inner.handle(), {});
    EXPECT_EQ(fromScreen(top.handle(), corner), (Point{15, 25}));
    EXPECT_EQ(windowAt(corner), inner.handle());
    // Right edges are exclusive: inner is 40 wide, so x = 40 already belongs to outer.
    EXPECT_EQ(windowAt(corner + Point{40, 0}), outer.handle());
    EXPECT_EQ(windowAt(corner + Point{300, 0}), nullptr);

    resizeWindow(top.handle(), {320, 240});
    EXPECT_EQ(windowSize(top.handle()), (Size{320, 240}));
    // Resizing keeps the upper left corner, and with it the children, in place on the screen.
    EXPECT_EQ(toScreen(inner.handle(), {}), corner);

    setMouseCapture(inner.handle());
    // This destroys inner's window too, though inner still holds its Window object, which must
    // later cope with a handle that is gone. The capture is given up as well.
    outer.window.reset();
    EXPECT_FALSE(isWindow(inner.handle()));
    EXPECT_EQ(mouseCapture(), nullptr);
    EXPECT_EQ(windowAt(corner), top.handle());
    EXPECT_THROW(Child(inner.handle(), {0, 0, 1, 1}), std::system_error);
    EXPECT_NO_THROW(Child(top.handle(), {0, 0, 1, 1}));
}

TEST_F(WindowTree, PressesArriveWithTheirButtonAndModifiers)
{
    top.click({20, 32}, {.shift = true, .alt = true}, MouseButton::right);
    top.click({20, 32});
    top.doubleClick({20, 32}, test::kWithControl);

    // Two single clicks and a double click make four presses, and only the last one is marked as
    // double. {20, 32} less inner's corner {15, 25} gives {5, 7}.
    const auto presses = inner.received(mouseDown);
    ASSERT_EQ(presses.size(), 4u);
    EXPECT_EQ(presses[0].position, (Point{5, 7}));
    EXPECT_EQ(presses[0].button, MouseButton::right);
    EXPECT_EQ(presses[0].held, (HeldButtons{.right = true}));
    EXPECT_EQ(presses[0].modifiers, (Modifiers{.shift = true, .alt = true}));
    EXPECT_EQ(presses[1].modifiers, Modifiers{});
    EXPECT_FALSE(presses[2].doubleClick);
    EXPECT_TRUE(presses[3].doubleClick);
    EXPECT_EQ(presses[3].modifiers, test::kWithControl);
    // On a press the button already counts as held, on its release no longer.
    EXPECT_EQ(inner.received(mouseUp).at(3).held, HeldButtons{});
    // Inner did not take the presses, yet they do not climb to its parent as wheel turns do.
    EXPECT_TRUE(outer.received(mouseDown).empty());

    // The answer follows the modifiers of the latest simulated input, here the double click with
    // kWithControl.
    EXPECT_TRUE(isHostKeyDown(59) && !isHostKeyDown(55));
    top.click({20, 32}, test::kWithHostKeys);
    EXPECT_TRUE(isHostKeyDown(59) && isHostKeyDown(55));
}

TEST_F(WindowTree, ACapturedDragIsFollowedOutsideAndLeavesOnlyAtItsEnd)
{
    // Inner takes the capture on a press and gives it back on the release, as a control does
    // during a drag.
    inner.react = [&](const Message& message) {
        if (message.type == mouseDown || message.type == mouseUp)
            setMouseCapture(message.type == mouseDown ? inner.handle() : nullptr);
        return true;
    };
    top.press({20, 30});
    top.moveTo({-40, -60});
    // Positions stay relative to inner even outside all windows: -40 - 15 = -55 and -60 - 25 =
    // -85.
    EXPECT_EQ(inner.received(mouseMove).back().position, (Point{-55, -85}));
    EXPECT_TRUE(inner.received(mouseMove).back().held.left);
    EXPECT_TRUE(inner.received(mouseLeave).empty());

    top.release({-40, -60});
    EXPECT_EQ(inner.received(mouseUp).size(), 1u);
    EXPECT_EQ(inner.received(captureLost).size(), 1u);
    // The leave message was held back during the capture and is made up for once it ends with the
    // pointer outside.
    EXPECT_EQ(inner.received(mouseLeave).size(), 1u);

    top.moveTo({20, 30});
    // This point is still within outer but no longer within inner, so only inner is left; the next
    // move leaves outer.
    top.moveTo({100, 80});
    EXPECT_EQ(inner.received(mouseLeave).size(), 2u);
    top.moveTo({300, 80});
    EXPECT_EQ(outer.received(mouseLeave).size(), 1u);
}

TEST_F(WindowTree, TheWheelPassesTheHookAndThenClimbsUntilItIsTaken)
{
    outer.react = [](const Message& message) { return message.type == mouseWheel; };
    std::vector<Message> hooked;
    {
        const MouseHook hook([&](const Message& message) {
            if (message.type == mouseWheel)
                hooked.push_back(message);
            // True swallows the message. The turn by 1 ends here, while the turn by -2 goes on to
            // the windows.
            return message.wheelDelta > 0;
        });
        top.turnWheel({20, 30}, 1, test::kWithShift);
        top.turnWheel({20, 30}, -2);
    }
    // The hook is gone by now, so this turn gets through although it is positive.
    top.turnWheel({20, 30}, 3);

    ASSERT_EQ(hooked.size(), 2u);
    EXPECT_EQ(hooked[0].position, toScreen(top.handle(), {20, 30}));
    EXPECT_EQ(hooked[0].modifiers, test::kWithShift);

    const auto turns = outer.received(mouseWheel);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0].wheelDelta, -2 * kWheelNotch);
    // The position is worked out anew for each window on the way up: {20, 30} is {5, 5} in inner
    // and {10, 10} in outer.
    EXPECT_EQ(turns[0].position, (Point{10, 10}));
    EXPECT_EQ(inner.received(mouseWheel).at(0).position, (Point{5, 5}));
    EXPECT_TRUE(top.received(mouseWheel).empty());
}

TEST_F(WindowTree, KeysAndTextGoToTheFocus)
{
    setKeyboardFocus(inner.handle());
    top.pressKey(Key::left, test::kWithShift);
    top.pressKey(Key::enter);
    top.pressShortcut('a');
    top.type("5\u00e4\U0001d11e");
    setKeyboardFocus(outer.handle());
    top.type("x");

    std::vector<std::tuple<Key, char32_t, Modifiers>> keys;
    for (const Message& message : inner.received(keyDown)) {
        // A press without a named key or a character does not tell which key it was, so it is left
        // out.
        if (message.key != Key::other || message.character != 0)
            keys.emplace_back(message.key, message.character, message.modifiers);
    }
    // The shortcut arrives as a key press with its letter and adds no typed character; plain
    // typing arrives as characters.
    EXPECT_THAT(keys, ElementsAre(std::tuple(Key::left, 0, test::kWithShift),
                                  std::tuple(Key::enter, 0, Modifiers{}),
                                  std::tuple(Key::other, 'a', test::kWithControl)));
    std::u32string text;
    for (const Message& message : inner.received(character))
        text += message.character;
    // The last character lies beyond 16 bits and must arrive as one message, not as two halves.
    EXPECT_EQ(text, U"5\u00e4\U0001d11e");
    EXPECT_EQ(inner.received(focusLost).size(), 1u);
    EXPECT_EQ(outer.received(focusGained).size(), 1u);
}

TEST_F(WindowTree, SentAndPostedMessagesArriveAsTheyLeft)
{
    const Message messages[] = {
        {.type = mouseDown,
         .position = {-3, 700},
         .button = MouseButton::extra2,
         .doubleClick = true,
         .held = {.middle = true},
         .modifiers = test::kWithControl},
        {.type = mouseWheel, .position = {4, -5}, .wheelDelta = -30},
        {.type = keyUp, .key = Key::pageDown},
        {.type = character, .character = U'\U0001d11e'},
        {.type = measureItem, .item = {7, 0x1234}},
        {.type = deactivate},
        {.type = close},
    };
    // Gathers the fields to compare in a tuple. The paint area is not among them.
    const auto fields = [](const Message& m) {
        return std::tuple(m.type, m.position, m.button, m.doubleClick, m.held, m.modifiers, m.wheelDelta,
                          m.key, m.character, m.item.id, m.item.data);
    };
    inner.react = [](const Message&) { return true; };
    for (const Message& message : messages) {
        // Sending is direct: the handler has run by the time the call returns.
        sendMessage(inner.handle(), message);
        EXPECT_EQ(fields(inner.messages.back()), fields(message));
    }

    inner.react = [](const Message& message) {
        if (message.type == close)
            quitMessageLoop();
        return false;
    };
    postMessage(inner.handle(), {.type = close});
    // The one close so far was sent above; the posted one waits until the loop runs.
    EXPECT_EQ(inner.received(close).size(), 1u);
    runMessageLoop();
    EXPECT_EQ(inner.received(close).size(), 2u);
    // A close that nobody takes does not destroy the window.
    EXPECT_TRUE(isWindow(inner.handle()));
}

TEST_F(WindowTree, PaintsGatherAndThePictureShowsEachWindowInItsPlace)
{
    constexpr Pixel kRed = 0xffc80102;
    Surface canvas({500, 500});
    // The canvas lacks the opaque bits, which must be set in the picture all the same.
    std::fill(canvas.pixels().begin(), canvas.pixels().end(), kRed & ~kOpaque);
    canvas.row(2)[1] = 0x00ff00;
    inner.react = [&](const Message& message) {
        if (message.type == paint)
            present(inner.handle(), canvas, canvas.bounds());
        return message.type == paint;
    };

    // It now reaches beyond its parent, which cuts it off.
    resizeWindow(inner.handle(), {150, 30});
    const Surface picture = top.picture();
    ASSERT_EQ(picture.size(), (Size{200, 100}));
    // Column 1, row 2 of the canvas, shifted by inner's corner {15, 25}.
    EXPECT_EQ(picture.row(27)[16], 0xff00ff00);
    // Outer is 100 wide and inner starts at 5, so 95 of its 150 columns show, over 30 rows. One
    // pixel of them is green.
    EXPECT_EQ(std::count(picture.pixels().begin(), picture.pixels().end(), kRed), 95 * 30 - 1);
    EXPECT_EQ(std::count(picture.pixels().begin(), picture.pixels().end(), kOpaque), 200 * 100 - 95 * 30);

    // Older paint requests are worked off first, so that only the two below are counted.
    dispatchMessages();
    inner.messages.clear();
    invalidate(inner.handle(), {1, 2, 3, 4});
    invalidate(inner.handle(), {10, 20, 12, 1000});
    dispatchMessages();
    dispatchMessages();
    ASSERT_EQ(inner.received(paint).size(), 1u);
    // Both areas join to {1, 2, 12, 1000}, which is then cut at inner's height of 30.
    EXPECT_EQ(inner.received(paint)[0].area, (Rect{1, 2, 12, 30}));
}

TEST_F(WindowTree, AHiddenPointerComesBackWhereItIsPlaced)
{
    {
        const HiddenPointer hidden;
        {
            // Hiding nests: the end of this one must not bring the pointer back while the outer
            // one lives.
            const HiddenPointer again;
        }
        EXPECT_FALSE(isPointerVisible());
        placePointer(toScreen(inner.handle(), {8, 9}));
    }
    EXPECT_TRUE(isPointerVisible());
    EXPECT_EQ(fromScreen(inner.handle(), pointerPosition()), (Point{8, 9}));
    dispatchMessages();
    // Placing the pointer by program also reports a move, once messages are dispatched.
    EXPECT_EQ(inner.received(mouseMove).back().position, (Point{8, 9}));
}

TEST_F(WindowTree, AHandlerMayDestroyItsWindow)
{
    for (MessageType fatal : {paint, mouseMove, mouseDown, mouseLeave}) {
        Child doomed(top.handle(), {150, 10, 190, 50});
        // Only the window dies here; doomed lives on, so its handler can still return. False then
        // leads into the default handling for a window that no longer exists.
        doomed.react = [&](const Message& message) {
            if (message.type == fatal)
                doomed.window.reset();
            return false;
        };
        // The drag enters doomed, presses in it and ends 30 to the left of its edge, which covers
        // the move, press and leave cases.
        top.drag({160, 20}, {120, 20});
        EXPECT_FALSE(doomed.window);
    }
}

} // namespace
} // namespace tonalith::os
