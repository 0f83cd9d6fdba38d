/*
 * Runs a minimal editor against a fake host to check the path between them. Mouse and key input
 * goes from the editor through its frame to the focused or pointed control, and the begin and end
 * of each edit come back to the host with the control's tag as index.
 */
#include "platform/effect/AudioEffect.h"
#include "platform/gui/AEffGUIEditor.h"
#include "platform/gui/CKnob.h"
#include "platform/gui/TextControls.h"
#include "tests/platform/gui/KitTest.h"

namespace tonalith::test {
namespace {

class SmallEditor : public AEffGUIEditor {
public:
    using AEffGUIEditor::AEffGUIEditor;

    bool open(void* window) override
    {
        setFrame(std::make_shared<CFrame>(CRect{40, 40, 140, 140}, window, this));
        knob = &getFrame()->addView(std::make_unique<CKnob>(CRect{0, 0, 30, 30}, nullptr, 3));
        edit = &getFrame()->addView(std::make_unique<CTextEdit>(CRect{0, 50, 90, 70}, nullptr, 4));
        return true;
    }

    // Both views belong to the frame, so these pointers must not be used after the editor is
    // closed.
    CKnob* knob = nullptr;
    CTextEdit* edit = nullptr;
};

TEST(Editor, PassesTheHostsInputToItsFrameAndGesturesToTheEffect)
{
    // Captured by reference in the host callback, so it is declared first and outlives the effect
    // and the editor.
    std::vector<std::pair<HostOpcode, int>> told;
    const auto host = [&](AEffect&, HostOpcode opcode, int index, std::intptr_t, float) {
        told.emplace_back(opcode, index);
        return std::intptr_t{0};
    };
    AudioEffect effect(host, 1, 5);
    TestWindow user;
    SmallEditor editor(effect);
    editor.open(user.handle());

    // The frame starts at 40,40 in the window, so this is 10,10 inside the knob.
    user.moveTo({50, 50});
    EXPECT_TRUE(editor.onWheel(2));
    EXPECT_FLOAT_EQ(editor.knob->getValue(), 2 * editor.knob->getWheelInc());

    EXPECT_FALSE(editor.onKeyDown({.character = ' '})) << "the host keeps its keys while nothing is typed";
    user.click({50, 100});
    EXPECT_TRUE(editor.onKeyDown({.character = 'x'}));
    // Tab goes back to the host even while text is being typed.
    EXPECT_FALSE(editor.onKeyDown({.virt = kKeyTab}));
    EXPECT_TRUE(editor.onKeyDown({.virt = kKeyReturn}));
    EXPECT_EQ(editor.edit->getText(), "x");

    // Opens the text field again, so that closing the editor has an unfinished edit to end; it
    // gives the last pair below.
    user.click({50, 100});
    const os::WindowHandle window = editor.getFrame()->getWindow();
    editor.close();
    EXPECT_FALSE(os::isWindow(window));
    using testing::Pair;
    EXPECT_THAT(told, ElementsAre(Pair(audioMasterBeginEdit, 3), Pair(audioMasterEndEdit, 3),
                                  Pair(audioMasterBeginEdit, 4), Pair(audioMasterEndEdit, 4),
                                  Pair(audioMasterBeginEdit, 4), Pair(audioMasterEndEdit, 4)));
}

} // namespace
} // namespace tonalith::test
