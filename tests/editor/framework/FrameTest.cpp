/*
 * Checks where mouse, wheel and key input ends up: in a control, in the host's callback or in the
 * host's window. The tests open a small layout, play input at fixed positions and read what the
 * effect was told. `reports()` empties its list, so a check covers just the input since the last
 * one. The wheel hook and the activation are shared between editors, so the order of activating
 * and closing matters.
 */
#include "core/Tags.h"
#include "platform/os/Input.h"
#include "tests/editor/framework/EditorRig.h"

namespace tonalith::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

const std::string kTwoControls = "<CKickButton x=10 y=10 width=20 height=20 tag=kGUIUndo />"
                                 "<CKnob x=50 y=10 width=20 height=20 tag=kGain />";

struct Host : iVSTFrameCallbackInterface {
    std::int32_t onFrameMessage(FrameMessage message, std::int32_t value) override
    {
        if (message == kFrameMsgControlClicked)
            clicked.push_back(value);
        // 1 means that the host keeps the click, so the control does not react; 0 lets it through.
        return value == kGUIUndo ? 1 : 0;
    }

    std::vector<int> clicked;
};

using Frame = EditorRig;

TEST_F(Frame, TheHostHearsOfClickedControlsAndMayKeepTheClick)
{
    Host host;
    show(kTwoControls);
    editor.setHostFrameCallback(&host);
    // Misses both controls, so the host hears nothing of it.
    window.click({200, 200});
    window.click({15, 15});
    EXPECT_THAT(reports(), IsEmpty());
    window.drag({55, 25}, {55, 5});
    EXPECT_THAT(reports(), Contains(Key(kGain)));
    EXPECT_THAT(host.clicked, ElementsAre(kGUIUndo, kGain));
}

TEST_F(Frame, AutomationClicksAndOwnerDrawnMenusGoToTheHostsWindow)
{
    const os::WindowClass holderClass("Holder");
    const os::Window holder(holderClass, "", window.handle(), {30, 40, 300, 300});
    editor.show(holder.handle(), kTwoControls);

    // The holder sits at 30, 40, so this is 15, 16 in the frame, on the button. The outer window
    // must get the press back as 45, 56.
    window.click({45, 56}, kWithHostKeys);
    EXPECT_THAT(reports(), IsEmpty());
    window.click({45, 56}, kWithControl);
    EXPECT_THAT(reports(), Contains(Key(kGUIUndo)));
    const std::vector<os::Message> presses = window.received(os::MessageType::mouseDown);
    ASSERT_EQ(presses.size(), 1U);
    EXPECT_EQ(presses[0].position, (os::Point{45, 56}));

    for (const auto type : {os::MessageType::drawItem, os::MessageType::measureItem}) {
        os::sendMessage(editor.getFrame()->getWindow(), {.type = type});
        EXPECT_EQ(window.received(type).size(), 1U);
    }
    // `holder` is destroyed before the fixture's editor, so the editor has to leave it first.
    editor.close();
}

TEST_F(Frame, TheWheelWorksDuringADrag)
{
    show(kTwoControls);
    window.press({15, 15});
    window.turnWheel({55, 15}, 1);
    window.release({55, 15});
    EXPECT_THAT(reports(), Contains(Key(kGain)));
}

TEST_F(Frame, TheHookTakesTheWheelToAnyFrameAndGoesWithTheLast)
{
    // An older hook is asked only about what the editor's hook lets through.
    int passedOn = 0;
    const os::MouseHook witness([&](const os::Message& message) {
        passedOn += message.type == os::MessageType::mouseWheel ? 1 : 0;
        return false;
    });
    const auto hookTakesTurn = [&](TestWindow& over) {
        const int before = passedOn;
        over.turnWheel({55, 15}, 1);
        // If the witness saw nothing new, the editor's hook kept the turn.
        return passedOn == before;
    };
    const auto tell = [](const VGEditor& told, os::MessageType type) {
        os::sendMessage(told.getFrame()->getWindow(), {.type = type});
    };

    TestWindow otherWindow;
    EchoingEffect other;
    show(kTwoControls);
    other.editor.show(otherWindow.handle(), kTwoControls);
    tell(editor, os::MessageType::activate);
    EXPECT_TRUE(hookTakesTurn(otherWindow));
    EXPECT_THAT(other.reports, ElementsAre(Key(kGain)));
    EXPECT_THAT(reports(), IsEmpty());

    tell(other.editor, os::MessageType::deactivate);
    // Deactivating the other editor also stops the hook for this one. The turn passes the hook,
    // yet the knob under it still reports.
    EXPECT_FALSE(hookTakesTurn(window));
    EXPECT_THAT(reports(), ElementsAre(Key(kGain)));

    tell(other.editor, os::MessageType::activate);
    other.editor.close();
    EXPECT_FALSE(hookTakesTurn(otherWindow));
    EXPECT_TRUE(hookTakesTurn(window));

    editor.close();
    show(kTwoControls);
    // Closing the last frame dropped the activation too, and the reopened editor has not been told
    // of a new one.
    EXPECT_FALSE(hookTakesTurn(window));
}

TEST_F(Frame, TabIsLeftToTheHost)
{
    show("<CTextEdit width=50 height=20 tag=kGain />");
    EXPECT_FALSE(editor.onKeyDown({.character = '1'}));
    // Opens the text entry; before that, the editor refuses even a digit.
    window.click({5, 5});
    EXPECT_TRUE(editor.onKeyDown({.character = '1'}));
    EXPECT_FALSE(editor.onKeyDown({.virt = kKeyTab}));
    editor.close();
}

} // namespace
} // namespace tonalith::test
