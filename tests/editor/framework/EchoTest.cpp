/*
 * Checks what becomes of parameter values and update requests that another thread hands to an
 * editor: they wait for the next idle, end with their window, and may arrive while views are being
 * built or removed. The rig's editor records each showing in `shown` and `updates`, which lets the
 * tests tell a waiting echo from a shown one. The last test follows one cached bitmap through two
 * editors by its use count.
 */
#include "core/Tags.h"
#include "tests/editor/framework/EditorRig.h"

#include <atomic>
#include <thread>

namespace tonalith::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

const std::string kKnobs =
    "<CKnob width=20 height=20 tag=kGain /><CKnob x=30 width=20 height=20 tag=kGain />";

using Echoes = EditorRig;

TEST_F(Echoes, FromAnotherThreadTheNewestAreShownAtTheNextIdle)
{
    // Both knobs carry kGain, so one echo has to reach two controls.
    show(kKnobs);
    std::thread([&] {
        for (int i = 1; i <= 1000; ++i) {
            editor.setParameter(kGain, i / 1000.0f);
            editor.requestUpdate(kGain);
            // ElementsAre below allows no extras, so none of the indices 100001 to 101000 may be
            // shown.
            editor.setParameter(100000 + i, 1);
        }
        editor.setParameter(kScale, 0.1f);
        editor.setParameter(kMode, 0.2f);
        editor.setParameter(kSolo, 0.3f);
        editor.setParameter(kScale, 0.4f);
    }).join();
    // join() has ended the thread, so reading these plain vectors is no race.
    EXPECT_THAT(editor.shown, IsEmpty());
    EXPECT_THAT(editor.updates, IsEmpty());

    // Being newer, 0.5 displaces the 0.3 still waiting for kSolo, which must not show up
    // afterwards.
    editor.setParameter(kSolo, 0.5f);
    editor.idle();
    EXPECT_THAT(editor.shown,
                ElementsAre(Pair(kSolo, 0.5f), Pair(kGain, 1), Pair(kMode, 0.2f), Pair(kScale, 0.4f)));
    EXPECT_THAT(editor.updates, ElementsAre(kGain));
    EXPECT_EQ(editor.getControl(0)->getValue() + editor.getControl(1)->getValue(), 2);
}

TEST_F(Echoes, NoneOutlivesItsWindow)
{
    show(kKnobs);
    std::thread([&] { editor.setParameter(kGain, 1); }).join();
    editor.close();
    editor.setParameter(kScale, 1);
    editor.requestUpdate(0);
    show(kKnobs);
    editor.idle();
    EXPECT_THAT(editor.shown, IsEmpty());
    EXPECT_THAT(editor.updates, IsEmpty());
}

TEST_F(Echoes, AutomationDoesNotRaceOpeningRebuildingAndClosing)
{
    std::atomic<bool> done = false;
    std::thread automation([&] {
        while (!done) {
            editor.setParameter(kGain, 0.5f);
            editor.requestUpdate(1);
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 30; ++round) {
        editor.show(nullptr, kKnobs);
        // Ends only when an echo reaches the new controls; a lost one would hang the test here.
        while (editor.getTagValue(kGain) != 0.5f) {
            std::this_thread::yield();
            editor.idle();
        }
        editor.removeAllViews();
        editor.buildFromText("<ui>" + kKnobs + "</ui>");
        editor.close();
    }
    done = true;
    automation.join();
}

TEST(BitmapCache, KeepsImagesUntilTheLastEditorGoes)
{
    std::weak_ptr<CDIB> image;
    {
        // Declared before the editors, hence destroyed after them.
        TestWindow window;
        EchoingEffect last;
        {
            EchoingEffect first;
            first.editor.openLayout(window.handle(), "UI");
            image = getCachedBitmap(201);
            EXPECT_GT(image.use_count(), 1);
        }
        for (int round = 0; round < 5; ++round) {
            last.editor.openLayout(window.handle(), "ui");
            const std::weak_ptr<CFrame> frame = last.editor.getFrame()->weak_from_this();
            EXPECT_EQ(last.editor.getFrame()->getView(0)->getBackground(), image.lock());
            window.click({340, 10}); // Leaves a popup open.
            last.editor.close();
            EXPECT_TRUE(frame.expired());
            // One owner is left: neither the closed frame nor its open popup still holds the
            // image.
            EXPECT_EQ(image.use_count(), 1);
            EXPECT_EQ(last.openGestures, 0);
        }
    }
    EXPECT_TRUE(image.expired());
}

} // namespace
} // namespace tonalith::test
