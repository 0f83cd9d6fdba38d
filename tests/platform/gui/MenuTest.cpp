/*
 * Tests option menus and messages, both of which lie over the frame and take its input while open.
 * A press on a menu begins an edit and opens the list; a choice reports the index before the end,
 * and cancelling reports the end alone. Rows are located through the open popup, so entry() and
 * rowOf() can only be used between opening and closing.
 */
#include "platform/gui/Buttons.h"
#include "platform/gui/COptionMenu.h"
#include "platform/gui/PopupMenu.h"
#include "tests/platform/gui/KitTest.h"

#include <set>

namespace tonalith::test {
namespace {

using os::Key;

constexpr os::Point kOnMenu{110, 15};

class Menu : public KitTest {
protected:
    COptionMenu& addMenu(std::int32_t style = 0)
    {
        // The "-" makes index 2 a separator, which still counts, so "Solo" is 3.
        auto& menu = add<COptionMenu>({100, 10, 160, 26}, this, 1, nullptr, nullptr, style);
        for (const char* title : {"Stereo", "Mid", "-", "Solo"})
            menu.addEntry(title);
        return menu;
    }

    COptionMenu& addLongMenu(const CRect& place, int entries)
    {
        auto& menu = add<COptionMenu>(place, this, 1);
        for (int i = 0; i < entries; ++i)
            menu.addEntry("001 - None");
        return menu;
    }

    CRect rowOf(int index) const
    {
        // The overlay must exist and be a popup; with another kind of overlay the cast throws.
        return dynamic_cast<PopupMenu&>(*frame->getOverlay()).getEntryRect(index);
    }
    os::Point entry(int index) const { return {rowOf(index).centre().x, rowOf(index).centre().y}; }

    /// The entries that have anything drawn left of their titles.
    std::vector<int> checkedEntries()
    {
        user.click(kOnMenu);
        const os::Surface picture = user.picture();
        std::vector<int> checked;
        // Looks at a strip of 16 pixels through the middle of each row: more than one colour means
        // a mark. The separator has no title and is left out.
        for (const int index : {0, 1, 3}) {
            const auto margin = picture.row(entry(index).y).subspan(rowOf(index).left, 16);
            if (std::set(margin.begin(), margin.end()).size() > 1)
                checked.push_back(index);
        }
        user.pressKey(Key::escape);
        return checked;
    }
};

TEST_F(Menu, ChoosesByTwoClicksOrByOneDragAndReportsEvenTheSameEntry)
{
    const COptionMenu& menu = addMenu();
    user.click(kOnMenu);
    EXPECT_TRUE(menu.hasFocus());
    // The list stays open after this click, which the next choice relies on.
    user.click(entry(2));
    EXPECT_THAT(heard(), ElementsAre("begin 1")) << "a separator cannot be chosen";
    user.click(entry(3));
    EXPECT_THAT(heard(), ElementsAre("1=3", "end 1"));
    EXPECT_FALSE(menu.hasFocus());

    // The value is 3 already, yet choosing it again is reported; the right button works like the
    // left.
    user.press(kOnMenu, {}, os::MouseButton::right);
    user.release(entry(3), {}, os::MouseButton::right);
    EXPECT_THAT(heard(), ElementsAre("begin 1", "1=3", "end 1"));
}

TEST_F(Menu, CancellingIsSilentAndLeavesNoTrace)
{
    add<COnOffButton>({0, 0, 30, 30}, this, 2, nullptr);
    addMenu();
    // Each row of the background has its own colour, so any remainder of the list shows in the
    // comparison.
    frame->setBackground(numberedStrip(300, 1, 200));
    const os::Surface before = user.picture();

    // These run with the button still held from the press on the menu; those that need a second
    // click release it there first.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Escape", [&] { user.pressKey(Key::escape); }},
        {"dragged away",
         [&] {
             user.release({250, 190});
         }},
        {"click on a button",
         [&] {
             // The click that closes the list is used up by it, so the button with tag 2 must
             // report nothing.
             user.release(kOnMenu), user.click({5, 5});
         }},
        {"second click", [&] { user.release(kOnMenu), user.click(kOnMenu); }},
        {"keyboard lost", [&] { os::setKeyboardFocus(user.handle()); }},
    };
    for (const auto& [name, cancel] : ways) {
        user.press(kOnMenu);
        EXPECT_EQ(os::keyboardFocus(), frame->getWindow()) << name;
        cancel();
        user.release({250, 190});
        EXPECT_THAT(heard(), ElementsAre("begin 1", "end 1")) << name;
        EXPECT_NE(os::keyboardFocus(), frame->getWindow()) << name;
        EXPECT_TRUE(samePicture(user.picture(), before)) << name;
    }
}

TEST_F(Menu, KeysStartAtTheCurrentEntrySkipSeparatorsAndWrap)
{
    COptionMenu& menu = addMenu();
    // From entry 1, down skips the separator to 3 and a second down wraps to 0; up twice goes
    // through 0 to 3.
    const std::pair<std::vector<Key>, int> cases[] = {{{Key::down}, 3},
                                                      {{Key::down, Key::down}, 0},
                                                      {{Key::up, Key::up}, 3},
                                                      {{Key::end, Key::up}, 1},
                                                      {{Key::end, Key::home}, 0}};
    for (const auto& [keys, chosen] : cases) {
        // Each case changes the value by its choice, so the start is set again.
        menu.setValue(1);
        user.click(kOnMenu);
        for (const Key key : keys)
            user.pressKey(key);
        user.pressKey(Key::enter);
        EXPECT_THAT(heard(), ElementsAre("begin 1", "1=" + std::to_string(chosen), "end 1"));
    }
}

TEST_F(Menu, TheStyleDecidesWhichEntriesAreChecked)
{
    COptionMenu& menu = addMenu();
    menu.setValue(1);
    menu.checkEntry(1, true);
    // Clears the mark set on entry 1, leaving 0 and then 3 marked.
    menu.checkEntryAlone(0);
    menu.checkEntry(3, true);
    EXPECT_THAT(checkedEntries(), IsEmpty());
    menu.setStyle(kCheckStyle);
    // The simple style follows the current value and ignores the marks; the multiple style does
    // the reverse.
    EXPECT_THAT(checkedEntries(), ElementsAre(1));
    menu.setStyle(kCheckStyle | kMultipleCheckStyle);
    EXPECT_THAT(checkedEntries(), ElementsAre(0, 3));
}

TEST_F(Menu, KeepsItsIndexAcrossARefillAndSurvivesOneWhileOpen)
{
    COptionMenu& menu = addMenu();
    menu.setValue(1);
    user.click(kOnMenu);
    menu.removeAllEntries();
    EXPECT_EQ(menu.getCurrent(), nullptr);
    menu.addEntry("A");
    menu.addEntry("B");
    // The open list still has its four old rows, but the menu now has two entries, so row 3 can
    // only cancel.
    user.click(entry(3));
    EXPECT_THAT(heard(), ElementsAre("begin 1", "end 1"));
    // Index 1 outlived the empty menu and now points to the new second entry.
    EXPECT_EQ(menu.getCurrent()->title, "B");
}

TEST_F(Menu, TwentyProgramsFitTheLowestLayoutWithoutCoveringTheirMenu)
{
    // Leaves 329 - 89 = 240 pixels below the menu, just 12 for each row if all 20 went there.
    openFrame(760, 329);
    const COptionMenu& menu = addLongMenu({622, 73, 736, 89}, 20);
    user.click({650, 80});
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(rowOf(i).intersection(frame->getSize()), rowOf(i)) << i;
        EXPECT_FALSE(rowOf(i).overlaps(menu.getViewSize())) << i;
    }
    user.click(entry(19));
    EXPECT_EQ(menu.getCurrentIndex(), 19);
}

TEST_F(Menu, ALongerListScrollsAndTheOpeningClickChoosesNothing)
{
    // The menu fills the frame, so the list opens under the pointer and the release of the opening
    // click lands on it.
    const COptionMenu& menu = addLongMenu(frame->getSize(), 60);
    user.click({50, 50});
    // Far more than the list is long, so scrolling has to stop at the last entry.
    user.turnWheel({50, 50}, -100);
    user.click(entry(59));
    EXPECT_THAT(heard(), ElementsAre("begin 1", "1=59", "end 1"));

    user.click({50, 50});
    user.pressKey(Key::up);
    // The value was 59, so the list must have scrolled for row 58 to be visible.
    EXPECT_TRUE(menu.getViewSize().contains(rowOf(58).centre()));
}

TEST_F(Menu, AMessageStaysUntilAClickWhichReachesNothingElse)
{
    add<CKickButton>({0, 0, 30, 30}, this, 2, nullptr);
    onValue = [&](CControl& button) {
        if (button.getValue() == 1)
            frame->showMessage(std::string(1000, 'W'));
    };
    // The message opens during the first press; the rest of the double click must not close it,
    // nor may the loss of the keyboard.
    user.doubleClick({5, 5});
    os::setKeyboardFocus(user.handle());
    EXPECT_THAT(heard(), ElementsAre("begin 2", "2=1", "2=0", "end 2"));
    EXPECT_NE(shownAt(150, 85), 0U);
    EXPECT_EQ(shownAt(2, 100), 0U) << "a long text is cut to fit";

    // The first click closes the message, and the second must not slip through to the button under
    // it.
    user.doubleClick({5, 5});
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(shownAt(150, 85), 0U);
}

} // namespace
} // namespace tonalith::test
