/*
 * Drives text edits through simulated clicks, typing and keys, then checks the text they keep,
 * what the listener heard and the pixels on show. A click on the field opens an edit with
 * everything selected; enter keeps the typed text, while escape, a click elsewhere or lost focus
 * drops it. The last test repeats this for an edit held by a view that is no container.
 */
#include "platform/gui/TextControls.h"
#include "tests/platform/gui/KitTest.h"
#include "tests/support/Environment.h"

namespace tonalith::test {
namespace {

using os::Key;
using TextEntry = KitTest;

constexpr CRect kField{100, 100, 200, 120};
constexpr os::Point kOnField{150, 110};

TEST_F(TextEntry, ReturnReportsWhatWasTypedAndAnythingElseKeepsTheText)
{
    auto& edit = add<CTextEdit>(kField, this, 1, "old");
    const std::function<void()> cancellations[] = {[&] { user.pressKey(Key::escape); },
                                                   [&] {
                                                       user.click({5, 5});
                                                   },
                                                   [&] { frame->setFocusView(nullptr); }};
    for (const auto& cancel : cancellations) {
        user.click(kOnField);
        user.type("new");
        cancel();
        // Each round expects the same two entries, so heard() must drop what it has returned.
        EXPECT_THAT(heard(), ElementsAre("begin 1", "end 1"));
        EXPECT_EQ(edit.getText(), "old");
        EXPECT_EQ(frame->getOverlay(), nullptr);
        EXPECT_FALSE(edit.takeReturnPressed());
    }

    user.click(kOnField);
    user.type("0.25 dB");
    user.pressKey(Key::enter);
    // The number is read from the front of "0.25 dB", while the text itself stays as typed.
    EXPECT_THAT(heard(), ElementsAre("begin 1", "1=0.25", "end 1"));
    EXPECT_EQ(edit.getText(), "0.25 dB");
    EXPECT_TRUE(edit.takeReturnPressed());
    // Asking clears the mark, so the second call finds nothing.
    EXPECT_FALSE(edit.takeReturnPressed());
}

TEST_F(TextEntry, KeysAndTheMouseEditWholeCharacters)
{
    auto& edit = add<CTextEdit>(kField, this, 1, "", nullptr, kLeft);
    const auto keys = [&](std::initializer_list<Key> list, os::Modifiers modifiers = {}) {
        for (const Key key : list)
            user.pressKey(key, modifiers);
    };
    // The x just behind "aé", which can be worked out because the text is aligned left.
    const int afterTwo = kField.left + 3 + frame->getFont().getStringWidth("aé");
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { keys({Key::left}); }, "|aé€z"},
        {[&] {
             keys({Key::right, Key::left, Key::backspace});
         },
         "aé|z"},
        {[&] {
             keys({Key::home, Key::backspace, Key::right, Key::del});
         },
         "a|€z"},
        {[&] {
             keys({Key::end, Key::del, Key::tab}), keys({Key::left, Key::left}, kWithShift);
         },
         "aé|"},
        {[&] { keys({Key::home}), user.pressShortcut('a'), user.pressShortcut('b'); }, "|"},
        {[&] { user.type("é€𝄞"); }, "é€𝄞|"},
        {[&] {
             user.click({afterTwo, 110});
         },
         "aé|€z"},
        {[&] {
             // The drag ends right of and below the field and still selects up to the end of the
             // text.
             user.drag({afterTwo, 110}, {290, 150});
         },
         "aé|"},
        {[&] {
             user.doubleClick({afterTwo, 110});
         },
         "|"},
    };
    // The bar typed after each act marks the caret or replaces the selection. Right, left and
    // backspace on the selected "aé€z" go to its end, then before z, then remove €, which gives
    // "aé|z".
    for (const auto& [act, expected] : cases) {
        edit.setText("aé€z");
        user.click(kOnField);
        act();
        user.type("|");
        user.pressKey(Key::enter);
        EXPECT_EQ(edit.getText(), expected);
    }
}

TEST_F(TextEntry, ALongTextIsLimitedAndScrollsToItsBlinkingCaret)
{
    // 254 letters and the two bytes of é make 256, one too many, and é is dropped whole. Later y
    // fills byte 255, while é before it and z after it find no room.
    auto& edit = add<CTextEdit>(kField, this, 1, std::string(254, 'x') + "é");
    EXPECT_EQ(edit.getText().size(), 254U);
    user.click(kOnField);
    user.pressKey(Key::end);
    user.type("éyz");

    const os::Surface withCaret = user.picture();
    advanceTime(600);
    frame->idle();
    EXPECT_FALSE(samePicture(user.picture(), withCaret));
    user.pressKey(Key::enter);
    EXPECT_EQ(edit.getText(), std::string(254, 'x') + "y");
}

/// Draws a text edit of its own, which is no child of any container, and which reports by itself.
class Renamer : public CView {
public:
    struct Name : CTextEdit {
        Name(const CRect& size, CControlListener& listener) : CTextEdit(size, nullptr, 2), own(listener) {}

        CControlListener* getListener() const override { return &own; }

        // The base class comes first, as it closes the edit; only then does the mark tell enter
        // from the other ways out, which report nothing here.
        void looseFocus() override
        {
            CTextEdit::looseFocus();
            if (takeReturnPressed()) {
                beginEdit();
                reportValue();
                endEdit();
            }
        }

        CControlListener& own;
    };

    Renamer(const CRect& size, CControlListener& listener) : CView(size), name(size, listener) {}

    bool attached(CViewContainer& parent) override
    {
        // The name is not among the parent's children, so it is attached by hand, and only if the
        // view itself was.
        return CView::attached(parent) && name.attached(parent);
    }

    CMouseEventResult onMouseDown(CPoint /*where*/, CButtonState /*buttons*/) override
    {
        name.takeFocus();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }

    Name name;
};

TEST_F(TextEntry, WorksForATextThatIsEmbeddedInAnotherView)
{
    auto& page = add<CViewContainer>({50, 50, 300, 200});
    // Shifted by the page's origin, the field lies at kField in the frame again, so kOnField still
    // hits it.
    auto& renamer = page.addView(std::make_unique<Renamer>(kField.moved({-50, -50}), *this));
    user.click(kOnField);
    EXPECT_NE(shownAt(kField.left + 2, kField.top + 2), 0U);
    user.type("Vocal");
    user.pressKey(Key::enter);
    EXPECT_THAT(heard(), ElementsAre("begin 2", "2=0", "end 2"));
    EXPECT_EQ(renamer.name.getText(), "Vocal");
    EXPECT_EQ(shownAt(kField.left + 2, kField.top + 2), 0U);

    // Removing the view in the middle of an edit takes the overlay and the focus along, without a
    // word to the listener.
    user.click(kOnField);
    page.removeView(renamer);
    EXPECT_EQ(frame->getOverlay(), nullptr);
    EXPECT_EQ(frame->getFocusView(), nullptr);
    EXPECT_THAT(heard(), IsEmpty());
}

} // namespace
} // namespace tonalith::test
