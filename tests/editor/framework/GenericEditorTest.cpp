/*
 * Runs the generic editor against a real core and checks both directions: mouse and keyboard
 * change the core's parameter, and a change in the core moves the dial and its text. The fixture
 * opens the editor before each test and works on one parameter, with results read as pixels or
 * from the text control. Further tests cover shortened text, highlights that outlast a reopening,
 * and the program menu.
 */
#include "core/Plug.h"
#include "editor/framework/GenericControls.h"
#include "editor/framework/Menus.h"
#include "tests/editor/framework/EditorRig.h"
#include "tests/support/Environment.h"

#include <algorithm>

namespace tonalith::test {
namespace {

constexpr int kFont = 101;

class CoreGenericEditor : public VGEditor, public CoreEditor {
public:
    using VGEditor::VGEditor;

    // The qualified name is needed: a plain call would enter this override again without end.
    void setParameter(int index, float value) override { VGEditor::setParameter(index, value); }
    void programChanged(int /*program*/) override {}
    void applyPreferences() override {}
    bool onWheel(float distance) override { return VGEditor::onWheel(distance); }
    void saveEditorState(JSONNode& /*root*/, bool /*isPreset*/) override {}
    void loadEditorState(const JSONNode& /*root*/, bool /*isPreset*/) override {}
};

/// Parameter 12, the high-pass filter's frequency, starts the second row.
class GenericEditor : public testing::Test {
protected:
    static constexpr int kParameter = kHPFFrequency;
    static constexpr CRect kDial{10, 120, 50, 160};
    // The middle of kDial: (10 + 50) / 2 and (120 + 160) / 2.
    static constexpr os::Point kOnDial{30, 140};
    static constexpr os::Point kOnText{30, 175};

    GenericEditor() { editor.openGeneric(window.handle(), kFont); }

    Pixel pixelAt(int x, int y)
    {
        // Changes may still wait to be drawn, so the picture is read after an idle.
        editor.idle();
        return window.picture().row(y)[x] & ~kAlphaBits;
    }

    // Each parameter has three controls and the text is the third, so parameter 12 gives index 38.
    // A control of another type makes the cast throw.
    const CText& text() { return dynamic_cast<CText&>(*editor.getControl(3 * kParameter + 2)); }

    // Declared before the core, so the window is still there when the core is destroyed.
    TestWindow window;
    Plug core{{}, [](Plug& plug) { return std::make_unique<CoreGenericEditor>(plug); }};
    VGEditor& editor = dynamic_cast<VGEditor&>(*core.getEditor());
};

TEST_F(GenericEditor, DraggingAndTypingChangeTheCore)
{
    ASSERT_EQ(editor.getControlCount(), 3 * kNumParams);
    const float opening = core.getParameter(kParameter);
    window.drag(kOnDial, {kOnDial.x, kOnDial.y - 50});
    // 50 pixels upwards add a quarter, which needs an opening value of at most 0.75.
    EXPECT_NEAR(core.getParameter(kParameter), opening + 0.25f, 1e-5f);
    EXPECT_EQ(text().getText(), core.getParameterDisplay(kParameter));
    window.click(kOnDial, kWithControl);
    EXPECT_EQ(core.getParameter(kParameter), opening);

    // Enter commits 0.75, Escape drops 0.5 and leaves 0.75, and a text that is no number counts as
    // 0.
    const struct {
        const char* typed;
        os::Key key;
        float expected;
    } entries[] = {
        {"0.75", os::Key::enter, 0.75f}, {"0.5", os::Key::escape, 0.75f}, {"x", os::Key::enter, 0}};
    for (const auto& entry : entries) {
        window.click(kOnText);
        window.type(entry.typed);
        window.pressKey(entry.key);
        EXPECT_EQ(core.getParameter(kParameter), entry.expected) << entry.typed;
        EXPECT_EQ(text().getText(), core.getParameterDisplay(kParameter));
    }

    window.click(kOnText, {}, os::MouseButton::right);
    EXPECT_FALSE(text().isEntryOpen());
}

TEST_F(GenericEditor, TheDialAndTheTextFollowTheCore)
{
    // The tips lie around the dial's middle at 30, 140: lower left for 0, straight up for 0.5,
    // lower right for 1.
    const std::pair<float, CPoint> pointers[] = {{0.0f, {23, 147}}, {0.5f, {30, 130}}, {1.0f, {37, 147}}};
    std::vector<Pixel> lastText;
    for (const auto& [value, tip] : pointers) {
        core.setParameter(kParameter, value);
        // All three places are looked at for each value, so a pointer left behind by the last
        // value fails too.
        for (const auto& other : pointers)
            EXPECT_EQ(colourOf(pixelAt(other.second.x, other.second.y)).red > 128, other.second == tip)
                << value;
        const std::vector<Pixel> shownText = cut(window.picture(), text().getViewSize());
        // exchange returns the previous value's picture of the text; the first round compares with
        // an empty list.
        EXPECT_NE(shownText, std::exchange(lastText, shownText));
    }
    savePng(window.picture(), scratchFolder() / "generic.png");
}

TEST_F(GenericEditor, ATextThatIsTooWideLosesItsEndAndAFullStop)
{
    const BitmapFont font(getCachedBitmap(kFont));
    // Just wide enough for "12.": the text is cut to that, and then its final full stop goes as
    // well.
    const CRect place = CRect::fromSize({0, 600}, font.textWidth("12."), 10);
    auto& narrow = editor.getFrame()->addView(
        std::make_unique<CText>(place, nullptr, kGain, getCachedBitmap(kFont), editor));
    narrow.setText("12.5 dB");

    CDIB expected(place);
    // Half the width of the dropped full stop on the left centres "12".
    font.drawText(expected, kPackedWhite, "12", font.textWidth(".") / 2, 0);
    EXPECT_THAT(cut(window.picture(), place), testing::ElementsAreArray(expected.getPixels()));
}

TEST_F(GenericEditor, HighlightsLastUntilTheyAreSwitchedOff)
{
    const auto outline = [&] {
        // The outline stops one pixel short of the right and bottom edges, at 48, 158.
        EXPECT_EQ(pixelAt(kDial.right - 1, kDial.bottom - 1), 0U);
        EXPECT_EQ(pixelAt(kDial.left, kDial.top), pixelAt(kDial.right - 2, kDial.bottom - 2));
        // The second pixel lies one step inwards: 0 for a thin outline, coloured for a thick one.
        return std::pair(pixelAt(kDial.left, kDial.top), pixelAt(kDial.left + 1, kDial.top + 1));
    };
    using testing::Pair;
    for (const auto& [index, colour] :
         {std::pair{0, 0xFF0000U}, {1, 0x0000FFU}, {3, 0xFFFF00U}, {-8, 0x00FF00U}}) {
        editor.setControlHighlight(kParameter, true, index);
        EXPECT_THAT(outline(), Pair(colour, 0U)) << index;
    }
    editor.setControlThickHighlight(kParameter, true, 1);
    EXPECT_THAT(outline(), Pair(0xFF00FFU, 0xFF00FFU));

    editor.openGeneric(window.handle(), kFont);
    // Reopening keeps the plain highlight, green from index -8, but not the thick one.
    EXPECT_THAT(outline(), Pair(0x00FF00U, 0U));
    editor.close();
    // Switching off works while the editor is closed, and with another index than the one that
    // switched it on.
    editor.setControlHighlight(kParameter, false, 2);
    editor.openGeneric(window.handle(), 0);
    EXPECT_THAT(outline(), Pair(0U, 0U));
}

TEST_F(GenericEditor, TheProgramMenuListsEveryProgramByNumber)
{
    COptionMenu menu({}, nullptr, kGUIPresetMenu);
    // fillPresetMenu has to clear this entry, or the count would be 21.
    menu.addEntry("stale");
    core.setProgram(19);
    core.setProgramName("Last");
    fillPresetMenu(&menu, core);
    ASSERT_EQ(menu.getNbEntries(), 20);
    EXPECT_EQ(menu.getEntry(0)->title, "001 - None");
    EXPECT_EQ(menu.getEntry(19)->title, "020 - Last");
}

} // namespace
} // namespace tonalith::test
