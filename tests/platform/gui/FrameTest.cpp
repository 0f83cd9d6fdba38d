/*
 * Tests the frame's own duties: repainting, routing of mouse input, balanced edits, and survival
 * when a listener tears things down. Probes log the events they receive in the same log as the
 * listener's reports, so a single list shows the order of both. Cases that only care about later
 * events call heard() first to discard what came from setting up.
 */
#include "platform/gui/Buttons.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFileSelector.h"
#include "platform/gui/CKnob.h"
#include "platform/os/MessageLoop.h"
#include "tests/platform/gui/KitTest.h"
#include "tests/support/Environment.h"

#include <limits>

namespace tonalith::test {
namespace {

using Frame = KitTest;

/// Writes down its events as "name event x,y buttons", and never makes itself clean.
class Probe : public CControl {
public:
    Probe(const CRect& size, KitTest& test, std::string name, CMouseEventResult answer = kMouseEventHandled)
        : CControl(size, &test), test_(test), name_(std::move(name)), answer_(answer)
    {
    }

    void draw(CDrawContext& /*context*/) override { test_.log.push_back(name_ + " draw"); }

    CMouseEventResult onMouseDown(CPoint where, CButtonState held) override
    {
        return note("down", where, held);
    }
    CMouseEventResult onMouseUp(CPoint where, CButtonState held) override { return note("up", where, held); }
    CMouseEventResult onMouseEntered(CPoint where, CButtonState held) override
    {
        return note("in", where, held);
    }
    CMouseEventResult onMouseExited(CPoint where, CButtonState held) override
    {
        return note("out", where, held);
    }

    CMouseEventResult onMouseMoved(CPoint where, CButtonState held) override
    {
        // Plain hovering is answered but not logged; only moves with a button held count as a
        // drag.
        return (held & kAnyButton) != 0 ? note("drag", where, held) : answer_;
    }

    bool onWheel(CPoint where, float distance, CButtonState /*held*/) override
    {
        return note("wheel", where, static_cast<int>(distance)) == kMouseEventHandled;
    }

private:
    // Logs the event and returns the fixed answer, which decides whether the views underneath are
    // asked too.
    CMouseEventResult note(const std::string& event, CPoint where, int number)
    {
        test_.log.push_back(name_ + " " + event + " " + std::to_string(where.x) + "," +
                            std::to_string(where.y) + " " + std::to_string(number));
        return answer_;
    }

    KitTest& test_;
    std::string name_;
    CMouseEventResult answer_;
};

TEST_F(Frame, RepaintsOnlyWhatIsDirtyAndOnlyOnce)
{
    auto& page = add<CViewContainer>({100, 100, 200, 200});
    auto& left = page.addView(std::make_unique<Probe>(CRect{0, 0, 10, 10}, *this, "left"));
    page.addView(std::make_unique<Probe>(CRect{40, 0, 50, 10}, *this, "middle"));
    auto& right = page.addView(std::make_unique<Probe>(CRect{80, 0, 90, 10}, *this, "right"));
    frame->idle();
    EXPECT_THAT(heard(), ElementsAre("left draw", "middle draw", "right draw"));

    left.setDirty();
    // NaN is unequal even to itself, so a check that compares the old value with the new one would
    // repaint the view on each idle.
    right.setValue(std::numeric_limits<float>::quiet_NaN());
    for (int i = 0; i < 3; ++i) {
        frame->idle();
        // Asks the window for a repaint although no view is dirty; the picture must come back
        // without calling draw() again.
        os::invalidate(frame->getWindow());
        os::dispatchMessages();
    }
    // "middle" lies between the two dirty views and must stay untouched, so their areas may not be
    // merged into one rectangle.
    EXPECT_THAT(heard(), ElementsAre("left draw", "right draw"));
}

TEST_F(Frame, ShowsWhatLiesBehindAViewThatMovesHidesOrGoes)
{
    auto& page = add<CViewContainer>({20, 20, 120, 120}, numberedStrip(100, 10, 10));
    auto& box =
        page.addView(std::make_unique<CViewContainer>(CRect{0, 20, 10, 30}, numberedStrip(50, 50, 1)));
    EXPECT_EQ(shownAt(25, 45), 1U);
    // The box ends before x = 30, so the page shows through: 45 - 20 = 25 is in the third stripe
    // of 10 rows.
    EXPECT_EQ(shownAt(30, 45), 3U) << "the box is clipped to its size";

    box.setViewSize({0, 40, 10, 50});
    EXPECT_EQ(shownAt(25, 45), 3U);
    EXPECT_EQ(shownAt(25, 65), 1U);
    box.setVisible(false);
    EXPECT_EQ(shownAt(25, 65), 5U);
    frame->removeView(page);
    EXPECT_EQ(shownAt(25, 65), 0U);
}

TEST_F(Frame, AViewAddedFromWithinAttachedIsAttachedOnce)
{
    struct Owner : CView {
        using CView::CView;
        bool attached(CViewContainer& parent) override
        {
            CView::attached(parent);
            // Adds to the parent from inside its own attaching, with enough views to make the list
            // grow. A parent walking its list at that moment must cope with the change.
            for (int i = 0; i < 20; ++i)
                parent.addView(std::make_unique<CView>(getViewSize()));
            return true;
        }
    };
    auto page = std::make_unique<CViewContainer>(CRect{0, 0, 9, 9});
    page->addView(std::make_unique<Owner>(CRect{}));
    page->addView(std::make_unique<Owner>(CRect{}));
    const CViewContainer& added = frame->addView(std::move(page));

    // Two owners plus 20 views from each. Attaching an owner twice would add another 20.
    ASSERT_EQ(added.getNbViews(), 42);
    for (const auto& view : added.getViews())
        EXPECT_EQ(view->getFrame(), frame.get());
}

TEST_F(Frame, APressGoesToTheTopmostViewThatTakesItWhichKeepsTheDrag)
{
    auto& page = add<CViewContainer>({100, 100, 200, 200});
    const auto stack = [&](const char* name, CMouseEventResult answer) -> Probe& {
        return page.addView(std::make_unique<Probe>(CRect{0, 0, 20, 20}, *this, name, answer));
    };
    stack("covered", kMouseEventHandled);
    stack("taker", kMouseEventHandled);
    stack("refuser", kMouseEventNotImplemented);
    Probe& disabled = stack("disabled", kMouseEventHandled);
    disabled.setMouseEnabled(false);
    stack("hidden", kMouseEventHandled).setVisible(false);
    // Brings the pointer into place first, so that hover events are dropped with the log. The
    // point is on the edge of the 20 by 20 views and still hits them.
    user.moveTo({120, 120});
    heard();

    // The lookup passes over hidden views but does find one with the mouse disabled, whereas the
    // press below skips both.
    EXPECT_EQ(frame->getViewAt({120, 120}, true), &disabled);
    user.press({120, 120});
    // During the left drag a click of another button reaches "taker" only as movement, in
    // coordinates of the page that may lie outside it.
    user.click({400, 50}, {}, os::MouseButton::right);
    user.release({400, 50}, kWithShift);
    user.turnWheel({120, 120}, -2);
    // The listener claims a click with Control and Alt, so no view gets a press from it.
    user.click({120, 120}, {.control = true, .alt = true});
    EXPECT_THAT(heard(),
                ElementsAre("refuser down 20,20 2", "taker down 20,20 2", "taker drag 300,-50 2",
                            "taker up 300,-50 16", "refuser wheel 20,20 -2", "taker wheel 20,20 -2"));
}

TEST_F(Frame, HoverWaitsForADragAndAPressCanDoWithoutOne)
{
    add<Probe>({0, 0, 20, 20}, *this, "a");
    // With this answer the view gives up the drag: "b" gets neither a move nor a release, and
    // hovering follows the pointer while the button is still down.
    add<Probe>({50, 0, 70, 20}, *this, "b", kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    frame->idle();
    heard();

    // "a" keeps the pointer until its release at 55, so "a out" and "b in" only appear with the
    // next move, to 56.
    user.press({5, 5});
    user.release({55, 5});
    user.press({56, 5});
    user.release({6, 5});
    // This is beyond the frame's width of 300. The position reported on leaving is left open,
    // hence StartsWith below.
    user.moveTo({500, 5});
    EXPECT_THAT(heard(), ElementsAre("a in 5,5 0", "a down 5,5 2", "a drag 55,5 2", "a up 55,5 0",
                                     "a out 56,5 0", "b in 56,5 0", "b down 56,5 2", "b out 6,5 0",
                                     "a in 6,5 0", testing::StartsWith("a out")));
}

TEST_F(Frame, AModalViewAloneGetsTheMouse)
{
    add<COnOffButton>({0, 0, 20, 20}, this, 1, nullptr);
    frame->setModalView(&add<COnOffButton>({50, 0, 70, 20}, this, 2, nullptr));
    user.click({5, 5});
    user.click({55, 5});
    // Removing the modal view also ends the modal state, so the first button works again.
    frame->removeView(*frame->getModalView());
    user.click({5, 5});
    EXPECT_THAT(heard(), ElementsAre("begin 2", "2=1", "end 2", "begin 1", "1=1", "end 1"));
}

TEST_F(Frame, AnInterruptedDragEndsItsGestureOnce)
{
    /// Like a page that has been hidden.
    struct DeafContainer : CViewContainer {
        using CViewContainer::CViewContainer;
        // Does not pass the release on to its children, so the knob's edit has to be ended by
        // another route than onMouseUp().
        CMouseEventResult onMouseUp(CPoint, CButtonState) override { return kMouseEventNotHandled; }
    };
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"lost capture", [&] { os::setMouseCapture(user.handle()); }},
        {"lost release", [&] { os::sendMessage(frame->getWindow(), {.type = os::MessageType::mouseMove}); }},
        {"views removed", [&] { frame->removeAll(); }},
        {"frame closed", [&] { closeFrame(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        openFrame();
        add<DeafContainer>({0, 0, 99, 99}).addView(std::make_unique<CKnob>(CRect{0, 0, 30, 30}, this, 7));
        user.press({10, 10});
        interrupt();
        os::dispatchMessages();
        EXPECT_THAT(heard(), ElementsAre("begin 7", "end 7")) << name;

        // Clears the capture taken by the first case before the late release, which must not
        // produce a second end.
        os::setMouseCapture(nullptr);
        user.release({20, 5});
        EXPECT_THAT(heard(), IsEmpty()) << name;
    }
}

TEST_F(Frame, AListenerMayRemoveTheViewsOrCloseTheFrame)
{
    // The listener of a closed frame may be gone by the time of the release.
    const std::pair<std::function<void()>, std::vector<std::string>> reactions[] = {
        {[&] { frame->removeAll(); }, {"begin 7", "7=1", "7=0", "end 7"}},
        {[&] { closeFrame(); }, {"begin 7", "7=1", "end 7"}},
    };
    // Closing leaves the frame pointer null and add() needs a frame, so that reaction has to come
    // last.
    for (const auto& reaction : reactions) {
        add<CKickButton>({0, 0, 30, 30}, this, 7, nullptr);
        onValue = [&](CControl& button) {
            // Acts only on the press; the report of 0 that removal causes must not start the
            // reaction again.
            if (button.getValue() == 1)
                reaction.first();
            // The button must still be alive and attached after its own listener has removed it,
            // because its handler has yet to return.
            EXPECT_NE(button.getFrame(), nullptr);
        };
        user.press({10, 10});
        // The order is left open, since the teardown runs inside the report of 1.
        EXPECT_THAT(heard(), testing::UnorderedElementsAreArray(reaction.second));
        EXPECT_EQ(os::mouseCapture(), nullptr);
        user.release({10, 10});
        EXPECT_THAT(heard(), IsEmpty());
    }
}

TEST_F(Frame, AButtonThatOpensAFileDialogIsNotLeftPressed)
{
    const std::filesystem::path file = scratchFolder() / "bank.tlx";
    std::optional<std::filesystem::path> chosen;
    add<CKickButton>({0, 0, 30, 30}, this, 7, nullptr);
    onValue = [&](CControl& button) {
        if (button.getValue() == 1)
            chosen =
                CFileSelector(frame.get()).run({kVstFileSave, "Save", {.dosType = "tlx"}, scratchFolder()});
    };
    chooseInFileDialog(file);
    // There is no release in this test. A dialog may swallow it, so the button has to report 0 and
    // end its edit by itself.
    user.press({10, 10});

    EXPECT_THAT(heard(), ElementsAre("begin 7", "7=1", "7=0", "end 7"));
    EXPECT_EQ(chosen, file);
    const os::FileDialogRequest shown = lastFileDialog().value();
    EXPECT_EQ(shown.purpose, os::FileDialogRequest::Purpose::save);
    EXPECT_EQ(shown.title + " " + shown.extension, "Save tlx");
}

TEST_F(Frame, EveryBeginOfAnEditGetsExactlyOneEnd)
{
    auto& control = add<CControl>({}, this, 1);
    control.endEdit();
    frame->endEdit(2);
    EXPECT_THAT(heard(), IsEmpty());

    control.beginEdit();
    // Nested begins of a control are counted and reported once; only the matching outer end is
    // passed on.
    control.beginEdit();
    // The end must carry the tag that was begun, so a change in between does not show.
    control.setTag(9);
    control.endEdit();
    EXPECT_TRUE(control.hasFocus());
    control.endEdit();
    EXPECT_FALSE(control.hasFocus());
    EXPECT_THAT(heard(), ElementsAre("begin 1", "end 1"));

    // The frame itself forwards repeated begins, so two ends are owed. Only one is asked for here,
    // and removing the views makes up the difference; closing does the same for tag 3.
    frame->beginEdit(2);
    frame->beginEdit(2);
    frame->removeAll();
    frame->endEdit(2);
    frame->beginEdit(3);
    closeFrame();
    EXPECT_THAT(heard(), ElementsAre("begin 2", "begin 2", "end 2", "end 2", "begin 3", "end 3"));
}

TEST_F(Frame, ResizesTheWindowsAroundItButNotTheHosts)
{
    const os::WindowClass holderClass("Holder");
    const os::Window holder(holderClass, "Holder", user.handle(), {0, 0, 310, 220});
    CFrame inner({0, 0, 300, 200}, holder.handle(), nullptr);
    inner.addView(std::make_unique<CViewContainer>(CRect{0, 0, 400, 400}, numberedStrip(400, 400, 1)));
    // The window around it is 10 wider and 20 higher, and keeps that margin: 350 + 20 = 370. The
    // outermost test window keeps its size.
    inner.setSize(300, 350);

    EXPECT_EQ(os::windowSize(inner.getWindow()), (os::Size{300, 350}));
    EXPECT_EQ(os::windowSize(holder.handle()), (os::Size{310, 370}));
    EXPECT_EQ(os::windowSize(user.handle()), (os::Size{760, 630}));
    // shownAt() runs the idle of the fixture's frame, not of "inner", so the newly gained area
    // must get painted without one.
    EXPECT_EQ(shownAt(299, 349), 1U);
}

} // namespace
} // namespace tonalith::test
