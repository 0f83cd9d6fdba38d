/*
 * Plays mouse and key gestures on the equaliser's knobs, texts and sliders, then checks the core's
 * parameters, the controls' text or the drawn pixels. A knob and a text can share one tag, so a
 * test names the class as well as the tag to pick its target. The core is set and read in
 * normalised values, while set and shown use the units a user sees. Steps within a test build on
 * each other, since parameters and preferences stay as the last step left them.
 */
#include "editor/equaliser/CEQKnob.h"
#include "editor/equaliser/CEQSlider.h"
#include "editor/equaliser/graph/EQGraph.h"
#include "editor/framework/Pages.h"
#include "platform/os/Input.h"
#include "tests/editor/equaliser/PlugEdRig.h"

namespace tonalith::test {
namespace {

using os::MouseButton;
using os::Point;

class ValueControls : public PlugEdRig {
protected:
    Point handleOf(int tag) const
    {
        const CSlider& slider = control<CSlider>(tag);
        return inWindow(slider, slider.getHandleRect().centre());
    }

    /// Where the box of a slider's label has its corner, if it is drawn.
    std::optional<Point> drawnLabel(int tag)
    {
        // The label's view has a rectangle even while nothing is drawn there, so only the pixel at
        // its corner can tell whether the box is visible.
        constexpr os::Pixel kBoxColour = 0xff5c88a1;
        idle();
        const CView& label = control<CEQText>(tag);
        const Point corner = inWindow(label, label.getViewSize().topLeft());
        return picture().row(corner.y)[corner.x] == kBoxColour ? std::optional(corner) : std::nullopt;
    }
};

TEST_F(ValueControls, DragsAndTheWheelMoveAtTheirSpeeds)
{
    const Point text = placeOf<CEQText>(kBand1Gain);
    const Point knob = placeOf<CEQKnob>(kBand1Gain);
    const Point up{0, -40};
    // A plain drag on a text moves 0.1 in 40 pixels, or 0.0025 a pixel, and Shift or the right
    // button makes that ten times slower. The entry that sets the wheel preference comes last,
    // because the preference still holds for the slider check after the loop.
    const std::pair<std::function<void()>, double> gestures[] = {
        {[&] { drag(text, text + up); }, 0.1},
        {[&] { drag(text, text - up, kWithShift); }, -0.01},
        {[&] { drag(text, text + up, {}, MouseButton::right); }, 0.01},
        {[&] {
             // 300 pixels would add 0.75, but the value stops at 1, which is 0.5 above the start.
             drag(text, text + Point{0, -300});
         },
         0.5},
        {[&] { drag(knob, knob + up, {}, MouseButton::right); }, 0.02},
        {[&] { turnWheel(text, -1); }, -0.04},
        {[&] { turnWheel(knob, 1, kWithShift); }, 0.004},
        {[&] { prefer("MouseWheel Sensitivity", 1), turnWheel(knob, 1); }, 0.01},
    };
    for (const auto& [gesture, change] : gestures) {
        core.setParameter(kBand1Gain, 0.5);
        gesture();
        EXPECT_NEAR(core.getParameter(kBand1Gain), 0.5 + change, 1e-5);
    }

    turnWheel(handleOf(kGain), 1);
    EXPECT_NEAR(core.getParameter(kGain), 0.51, 1e-5);
}

TEST_F(ValueControls, EachKindGoesBackToItsDefaultAndThatCanBeUndone)
{
    const std::pair<int, std::function<void()>> gestures[] = {
        {kBand2Q, [&] { click(placeOf<CEQText>(kBand2Q), kWithAlt); }},
        {kBand2Q, [&] { click(placeOf<CEQText>(kBand2Q), kWithControl); }},
        {kLPFOrder, [&] { click(placeOf<CEQKnob>(kLPFOrder), kWithAlt); }},
        {kLPFOrder, [&] { doubleClick(placeOf<CEQKnob>(kLPFOrder)); }},
        {kScale, [&] { doubleClick(handleOf(kScale)); }},
    };
    for (const auto& [index, gesture] : gestures) {
        core.setParameter(index, 0.9f);
        gesture();
        EXPECT_EQ(core.getParameter(index), core.getParameterDefault(index)) << index;
        // A single undo must restore exactly 0.9, so even a double click has to count as one step.
        core.undo();
        EXPECT_EQ(core.getParameter(index), 0.9f) << index;
    }
}

TEST_F(ValueControls, PointingAtOneSelectsItsBandAndChangesNoValue)
{
    const auto& sheet = dynamic_cast<nHighlightSheet&>(*control(kLPFOrder).getParentView());
    for (const Point place : {placeOf<CEQKnob>(kLPFOrder), placeOf<CEQText>(kLPFOrder)}) {
        moveTo(place);
        EXPECT_TRUE(sheet.isSelected());
        // Handle 7 belongs to these two controls; -1 means that no handle is selected.
        EXPECT_EQ(editor.graph()->getSelectedHandle(), 7);
        moveTo({700, 600});
        EXPECT_FALSE(sheet.isSelected());
        EXPECT_EQ(editor.graph()->getSelectedHandle(), -1);
    }
    EXPECT_EQ(control<CEQKnob>(kLPFOrder).getValue(), core.getParameterDefault(kLPFOrder));
    EXPECT_EQ(control<CEQText>(kLPFOrder).getText(), "18 dB");
}

TEST_F(ValueControls, AHiddenPointerComesBackWhereItsDragBegan)
{
    prefer("Hide Mouse", 1);
    for (const Point place : {placeOf<CEQKnob>(kBand1Q), placeOf<CEQText>(kBand1Q)}) {
        press(place);
        moveTo(place + Point{0, 30});
        EXPECT_FALSE(os::isPointerVisible());
        release(place + Point{0, 30});
        EXPECT_TRUE(os::isPointerVisible());
        // The button was released 30 pixels lower, so this holds only if the pointer is put back
        // where the press was.
        EXPECT_EQ(os::fromScreen(handle(), os::pointerPosition()), place);
    }
}

TEST_F(ValueControls, TextsFollowWhatTheyDependOn)
{
    set(kBand3Gain, 9);
    set(kBand3Frequency, 220);
    // This click switches the text from hertz to note names. Below, a scale of 36 makes the gain
    // of 9 read as 18, and a shift of 200% makes 220 Hz read as 440 Hz, which is A4 with 0 cents.
    click(placeOf<CEQText>(kBand3Frequency), {.shift = true, .control = true});
    set(kScale, 36);
    set(kFShift, 200);
    EXPECT_EQ(control<CEQText>(kBand3Gain).getText(), "18.00 dB");
    EXPECT_EQ(control<CEQText>(kBand3Frequency).getText(), "A4+0");

    prefer("Show True Q", 1);
    for (const int cause : {kMusicality, kBand3Gain, kBand3Type}) {
        const std::string before = control<CEQText>(kBand3Q).getText();
        set(cause, 6);
        EXPECT_NE(control<CEQText>(kBand3Q).getText(), before) << cause;
    }
}

TEST_F(ValueControls, ATypedNoteReadsBackAsTyped)
{
    const Point frequency = placeOf<CEQText>(kBand3Frequency);
    click(frequency, {.shift = true, .control = true});
    // A typed note means the frequency after the shift. At 150%, typing A4 has to store 440 / 1.5,
    // about 293.3 Hz, or the text would read back another note.
    for (const float shift : {100.0f, 150.0f}) {
        set(kFShift, shift);
        for (const auto& [typed, shown] : {std::pair{"a#3-50", "A#3-50"},
                                           {"e5+7", "E5+7"},
                                           {"c2-12", "C2-12"},
                                           {"D#0+48", "D#0+48"},
                                           {"G9-3", "G9-3"},
                                           {"A4", "A4+0"}}) {
            doubleClick(frequency);
            type(typed);
            pressKey(os::Key::enter);
            EXPECT_EQ(control<CEQText>(kBand3Frequency).getText(), shown) << "Shift " << shift << "%";
        }
    }
}

TEST_F(ValueControls, SliderLabelsFollowTheHandleAndThePreference)
{
    EXPECT_EQ(drawnLabel(kGain), std::nullopt);
    moveTo(handleOf(kGain));
    EXPECT_EQ(drawnLabel(kGain), (Point{607, 159}));
    moveTo({700, 600});
    EXPECT_EQ(drawnLabel(kGain), std::nullopt);

    prefer("Slider Labels", CEQSlider::kLabelsOn);
    click(placeOf<CEQText>(kScale), {.shift = true, .control = true}); // It has no note to show.
    EXPECT_EQ(drawnLabel(kScale), (Point{12, 99}));
    // The handle travels 512 pixels from x 61, and the label changes sides on the way. At 0.25 it
    // starts 13 pixels right of the handle's place at 61 + 128; at 0.75 it starts 28 pixels left
    // of 61 + 384.
    core.setParameter(kFShift, 0.25);
    EXPECT_EQ(drawnLabel(kFShift), (Point{61 + 128 + 13, 294}));
    core.setParameter(kFShift, 0.75);
    EXPECT_EQ(drawnLabel(kFShift), (Point{61 + 384 - 28, 294}));

    prefer("Slider Labels", CEQSlider::kLabelsOff);
    moveTo(handleOf(kGain));
    EXPECT_EQ(drawnLabel(kGain), std::nullopt);
}

TEST_F(ValueControls, AltOnScaleOrShiftLeavesTheBandsSoundingAsTheyDid)
{
    set(kBand4Gain, 6);
    // With Alt the stored gain is halved as the scale rises to 36, so the band still shows 6.
    // Moving the shift by 128 pixels is half an octave: 100 * 2^-0.5 = 70.71%.
    drag(handleOf(kScale), handleOf(kScale) - Point{0, 60}, kWithAlt);
    drag(handleOf(kFShift), handleOf(kFShift) - Point{128, 0}, kWithAlt);
    EXPECT_NEAR(shown(kScale), 36, 0.01);
    EXPECT_NEAR(shown(kFShift), 70.71, 0.01);
    EXPECT_NEAR(shown(kBand4Gain), 6, 0.01);
    EXPECT_NEAR(shown(kBand4Frequency), 2000, 0.1);

    // Without Alt nothing makes up for the move, so the halved gain now shows as 3.
    drag(handleOf(kScale), handleOf(kScale) + Point{0, 60});
    EXPECT_NEAR(shown(kBand4Gain), 3, 0.01);
}

} // namespace
} // namespace tonalith::test
