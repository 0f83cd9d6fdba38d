/*
 * Builds small pages from markup, plays mouse and key input on them, and checks what the controls
 * report and what they draw. Drawing is checked by comparing a rectangle of the window with a
 * background bitmap, given by its number, from a given place in that bitmap. Each call of reports
 * returns only what came in since the call before, so the order of clicks and checks matters.
 */
#include "core/Tags.h"
#include "editor/framework/Menus.h"
#include "editor/framework/Pages.h"
#include "editor/framework/nControlMouse.h"
#include "platform/os/Input.h"
#include "tests/editor/framework/EditorRig.h"

namespace tonalith::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr auto kRightButton = os::MouseButton::right;

using Controls = EditorRig;

TEST_F(Controls, APageIsThereOnlyWhileItsTagHasItsNumber)
{
    const CRect page{20, 20, 80, 60};
    show("<nPage width=760 height=630 background=201 ><CKickButton x=30 y=30 width=9 height=9 tag=kGUIUndo />"
         "<nPage x=20 y=20 width=60 height=40 background=210 tag=kGUISetup pagenumber=1 >"
         "<CKickButton x=10 y=10 width=9 height=9 tag=kGUIRedo /></nPage></nPage>");
    for (const float value : {0.5f, 1.0f, 0.0f}) {
        editor.setParameter(kGUISetup, value);
        EXPECT_TRUE(value == 1 ? shows(page, 210, {}) : shows(page, 201, page.topLeft())) << value;
        // Both buttons lie at 30, 30 in the window, since the inner one is at 10, 10 on a page at
        // 20, 20. The tag that reports therefore tells which page took the click.
        window.click({33, 33});
        const int tag = value == 1 ? kGUIRedo : kGUIUndo;
        EXPECT_THAT(reports(), ElementsAre(Pair(tag, 1), Pair(tag, 0)));
    }

    editor.setParameter(kNoTag, 1);
    EXPECT_TRUE(shows(page, 201, page.topLeft())) << "the root page has no tag";
}

TEST_F(Controls, APageIsDraggedInsideTheFrameUnlessAChildTakesThePress)
{
    show("<nPage width=760 height=630 background=201 ><nDraggablePage x=100 y=100 width=60 height=40 "
         "background=210 ><CKickButton width=9 height=9 tag=kGUIRedo /></nDraggablePage></nPage>");
    const CView& page = *editor.getFrame()->getViewAt({130, 130}, true);

    // This press lands on the button, which covers only the first 9 pixels each way, so the page
    // stays where it is.
    window.drag({104, 104}, {204, 204});
    EXPECT_EQ(page.getViewSize().topLeft(), (CPoint{100, 100}));
    // The pointer moves by 629, 499, which would put the page at 729, 599. It stops at 760 - 60
    // and 630 - 40, so that all of it stays in the frame.
    window.drag({130, 130}, {759, 629}, {}, kRightButton);
    EXPECT_EQ(page.getViewSize(), (CRect{700, 590, 760, 630}));
    window.drag({730, 620}, {1, 300});
    window.moveTo({30, 280});
    EXPECT_TRUE(shows({0, 270, 60, 310}, 210, {}));
    EXPECT_TRUE(shows({100, 0, 760, 630}, 201, {100, 0})) << "the page left a trail";
}

TEST_F(Controls, AHotSpotReportsOnlyAClickThatEndsOnIt)
{
    show("<nPageSelect x=720 width=29 height=12 tag=kGUIPageChange val=2 />");
    // The spot covers x 720 to 748. A release at 749 is just outside and reports nothing, while
    // one at 748 below counts.
    window.drag({730, 5}, {749, 5});
    window.click({730, 5}, {}, kRightButton);
    EXPECT_THAT(reports(), IsEmpty());
    EXPECT_EQ(editor.getTagValue(kGUIPageChange), 0);

    window.drag({730, 5}, {748, 5});
    EXPECT_THAT(reports(), ElementsAre(Pair(kGUIPageChange, 2)));

    // Closing comes last, as it leaves no editor for another press.
    const std::function<void()> interruptions[] = {[] { os::setMouseCapture(nullptr); },
                                                   [&] { editor.close(); }};
    for (const auto& interrupt : interruptions) {
        window.press({730, 5});
        interrupt();
        window.release({730, 5});
        EXPECT_THAT(reports(), IsEmpty()) << "a press that is cut short is no click";
    }
}

TEST_F(Controls, OnlyTheSelectedBandsSheetIsLit)
{
    show("<nPage width=760 height=630 background=201 ><nCGViewContainer x=61 y=365 width=522 height=265 >"
         "<nHighlightSheet x=58 width=58 height=265 tag=kGUISelectedBand num=1 band=3 highlight=300 />"
         "<nHighlightSheet x=116 width=58 height=265 tag=kGUISelectedBand num=2 band=4 highlight=300 >"
         "<CKnob x=5 y=8 width=9 height=9 tag=kGain /></nHighlightSheet></nCGViewContainer></nPage>");
    // Bitmap 300 is laid out like the whole container, so the sheet at x 58 shows it from column
    // 58. The rectangles start 20 rows down, at 365 + 20, to stay clear of the knob.
    const CRect first{119, 385, 177, 630};
    const CRect second{177, 385, 235, 630};

    editor.setParameter(kGUISelectedBand, 3);
    EXPECT_TRUE(shows(first, 300, {58, 20}) && shows(second, 201, second.topLeft()));
    editor.setParameter(kGUISelectedBand, 4);
    EXPECT_TRUE(shows(first, 201, first.topLeft()) && shows(second, 300, {116, 20}));

    EXPECT_EQ(editor.tagAtPoint(200, 600), kGain) << "the first child stands for the whole sheet";
    EXPECT_EQ(editor.tagAtPoint(150, 600), kNoTag);

    const CControl& knob = *editor.findControl<CControl>(kGain);
    CDIB behind(knob.getViewSize());
    dynamic_cast<nHighlightSheet&>(*knob.getParentView()).grabHighlight(knob, behind);
    // The knob sits at 5, 8 on a sheet at x 116, so its first row of background starts at column
    // 116 + 5 = 121 of row 8.
    EXPECT_TRUE(std::equal(behind.getRow(0), behind.getRow(1), getCachedBitmap(300)->getRow(8) + 121));
}

TEST_F(Controls, BitmapMenusShowTheirEntryAndWhetherTheyAreOpen)
{
    const CRect slots{0, 0, 27, 25};
    const CRect copy{300, 0, 359, 25};
    // The raw string keeps each \n as two characters, so the menu itself has to split the text
    // there. Bitmap 802 has one row of 25 pixels for each entry, with the closed look at x 0 and
    // the open one at x 27: entry 3 is at y 75.
    show(
        R"(<SOptionMenu width=27 height=25 tag=kGUIABMenu alttag=kGUIABMenuAlt background=802 txt="A\nB\nC\nD" />
            <SOptionMenu x=100 width=35 height=25 tag=kGUIStereoMode txt="Mid\n-\n\nSolo\n" />
            <CopyToMenu x=300 width=59 height=25 tag=kGUICopyTo background=803 txt="A\nB" />)");
    editor.setParameter(kGUIABMenu, 3);
    window.click({5, 5}, {}, kRightButton);
    EXPECT_THAT(reports(), ElementsAre(Pair(kGUIABMenuAlt, 3)));
    EXPECT_TRUE(shows(slots, 802, {0, 75}) && shows(copy, 803, {}));

    // Only the top rows, since a popup casts a shadow.
    window.click({5, 5});
    EXPECT_TRUE(shows({0, 0, 27, 12}, 802, {27, 75}));
    window.pressKey(os::Key::up);
    window.pressKey(os::Key::enter);
    EXPECT_THAT(reports(), ElementsAre(Pair(kGUIABMenu, 2)));
    EXPECT_TRUE(shows(slots, 802, {0, 50}));

    window.click({305, 5});
    EXPECT_TRUE(shows({300, 0, 359, 12}, 803, {0, 25}));
    window.pressKey(os::Key::escape);

    const auto& stereo = *editor.findControl<COptionMenu>(kGUIStereoMode);
    // Empty lines count as entries too: Mid, a separator, an empty one, Solo and a last empty one.
    ASSERT_EQ(stereo.getNbEntries(), 5);
    EXPECT_TRUE(stereo.getEntry(1)->isSeparator());
    EXPECT_EQ(stereo.getEntry(3)->title, "Solo");
    window.click({105, 5}, {}, kRightButton);
    EXPECT_TRUE(stereo.isPopupOpen());
    window.pressKey(os::Key::escape);
}

TEST_F(Controls, ABandButtonTogglesItsTypeWithTheRightButtonOrControl)
{
    const CRect button{0, 0, 58, 30};
    show("<BandButton width=58 height=30 tag=kBand1Bypass alttag=kBand1Type num=2 background=402 />"
         "<BandButton x=100 width=58 height=30 tag=kLPFBypass />");
    // The column is num * 58. The row is 30 * (2 * type + 1), less 30 when bypassed: 30 at the
    // start, 90 for type 1, 60 once that is bypassed, and 0 for type 0 with bypass.
    EXPECT_TRUE(shows(button, 402, {116, 30}));

    window.drag({9, 9}, {12, 12}, {}, kRightButton);
    EXPECT_TRUE(shows(button, 402, {116, 90}));
    window.click({9, 9});
    EXPECT_TRUE(shows(button, 402, {116, 60}));
    // The press switches the type to 0, and leaving the button switches it back to 1, hence two
    // reports. The right drag above ended on the button, so its change stayed.
    window.drag({9, 9}, {9, 90}, kWithControl);
    EXPECT_THAT(reports(), ElementsAre(Pair(kBand1Type, 1), Pair(kBand1Bypass, 1), Pair(kBand1Type, 0),
                                       Pair(kBand1Type, 1)));
    editor.setParameter(kBand1Type, 0);
    EXPECT_TRUE(shows(button, 402, {116, 0}));

    // This button has no alttag and so no type to switch; the two clicks make one report between
    // them, for the bypass.
    window.click({109, 9}, {}, kRightButton);
    window.click({109, 9}, kWithControl);
    EXPECT_THAT(reports(), ElementsAre(Pair(kLPFBypass, 1)));
    EXPECT_EQ(editor.getControl(0)->onMouseDown({9, 9}, kRButton | kApple), kMouseEventNotImplemented);
}

TEST_F(Controls, AHiddenPointerAlwaysComesBack)
{
    window.moveTo({50, 60});
    const os::Point start = os::pointerPosition();
    {
        nControlMouse mouse;
        mouse.setCursorVisible(false, true);
        window.moveTo({90, 90});
        // A second hide must not save the position again or need a second show: the pointer later
        // returns to the place of the first hide, moved by 3.7 cut to 3 and by -2.
        mouse.setCursorVisible(false, true);
        EXPECT_FALSE(os::isPointerVisible());

        mouse.moveSavedPos(3.7f, -2);
        mouse.setHideMouse(false);
        mouse.setCursorVisible(true, true);
        EXPECT_EQ(os::pointerPosition(), (start + os::Point{3, -2}));
        mouse.setCursorVisible(false, true);
        EXPECT_TRUE(os::isPointerVisible());

        // The pointer is left hidden on purpose, so that the end of the scope has to bring it
        // back.
        mouse.setHideMouse(true);
        mouse.setCursorVisible(false, true);
    }
    EXPECT_TRUE(os::isPointerVisible());
}

} // namespace
} // namespace tonalith::test
