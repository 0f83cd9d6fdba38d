/*
 * Drives the kit's controls with a simulated mouse and compares what their listener hears with
 * what the window shows. Typically a case adds one control and hands a pointer path to trace(),
 * which returns the reports and two colours as one text and then empties the frame for the next
 * control. The strips are numbered, so a shown 3 means that the third image was drawn.
 */
#include "platform/gui/Buttons.h"
#include "platform/gui/CKnob.h"
#include "platform/gui/CSlider.h"
#include "platform/gui/Pictures.h"
#include "platform/gui/Switches.h"
#include "tests/platform/gui/KitTest.h"

namespace tonalith::test {
namespace {

constexpr CRect kPlace{100, 100, 140, 140};

class Controls : public KitTest {
protected:
    /// Presses at the first point of a path, and drags along the others. Gives the reports and the
    /// colours shown before the release and after it, and removes the control.
    std::string trace(const std::vector<os::Point>& path, os::Modifiers modifiers = {})
    {
        user.press(path.front(), modifiers);
        for (const os::Point point : path)
            user.moveTo(point, modifiers);
        const Pixel held = shownAt(120, 120);
        user.release(path.back(), modifiers);

        std::string text;
        for (const std::string& line : heard())
            text += line + ", ";
        text += "shows " + std::to_string(held) + " then " + std::to_string(shownAt(120, 120));
        frame->removeAll();
        return text;
    }

    static SharedBitmap strip(int count, bool sideBySide = false)
    {
        return numberedStrip(40, 40, count, sideBySide);
    }
};

TEST_F(Controls, ButtonsReportOncePerChangeAndShowTheirState)
{
    // The last point lies exactly on the right and bottom edges of kPlace. The movie button still
    // counts 140 as inside and switches on again there, while 141 in the last case is outside.
    const std::vector<os::Point> inOutIn{{110, 110}, {111, 110}, {150, 110}, {140, 140}};

    add<COnOffButton>(kPlace, this, 1, strip(2, true), kHorizontal);
    EXPECT_EQ(trace(inOutIn), "begin 1, 1=1, end 1, shows 2 then 2");
    add<CKickButton>(kPlace, this, 1, strip(2));
    EXPECT_EQ(trace(inOutIn), "begin 1, 1=1, 1=0, end 1, shows 2 then 1");
    // Images are 40 high, so the offset 40 plus one step of 80 puts the "on" picture at row 120,
    // which has colour 4.
    add<CMovieButton>(kPlace, this, 1, 80, strip(4), CPoint{0, 40});
    EXPECT_EQ(trace(inOutIn), "begin 1, 1=1, 1=0, 1=1, end 1, shows 4 then 4");
    add<CMovieButton>(kPlace, this, 1, strip(2)).setValue(1);
    EXPECT_EQ(trace({{110, 110}, {141, 110}}), "begin 1, 1=0, 1=1, end 1, shows 2 then 2");
}

TEST_F(Controls, SwitchesFollowThePointer)
{
    // Height 40 over 5 positions: y 108 gives 8 * 5 / 40 = 1, hence 0.25. At 115 the position is
    // still 1, so nothing is reported, and 190 is clamped to the last.
    add<CVerticalSwitch>(kPlace, this, 1, strip(5));
    EXPECT_EQ(trace({{101, 108}, {139, 115}, {101, 190}}), "begin 1, 1=0.25, 1=1, end 1, shows 5 then 5");
    // Three positions over five images: 15 * 3 / 40 gives position 1, value 0.5, which is the
    // third image.
    add<CVerticalSwitch>(kPlace, this, 1, 5, 40, 3, strip(5));
    EXPECT_EQ(trace({{101, 115}}), "begin 1, 1=0.5, end 1, shows 3 then 3");
    add<CHorizontalSwitch>(kPlace, this, 1, strip(5, true));
    EXPECT_EQ(trace({{125, 101}}), "begin 1, 1=0.75, end 1, shows 4 then 4");
    add<CHorizontalSwitch>(kPlace, this, 1, 2, 40, 2, strip(2));
    EXPECT_EQ(trace({{125, 101}}), "begin 1, 1=1, end 1, shows 2 then 2");
    add<CRockerSwitch>(kPlace, this, 1, strip(3));
    EXPECT_EQ(trace({{105, 135}, {135, 135}}), "begin 1, 1=0, 1=1, 1=0.5, end 1, shows 3 then 2");
    // Leaving the rocker springs it back to 0.5 while the button is still held, so the release has
    // nothing to add.
    add<CRockerSwitch>(kPlace, this, 1, 40, strip(3), CPoint{}, kVertical);
    EXPECT_EQ(trace({{105, 135}, {50, 50}}), "begin 1, 1=1, 1=0.5, end 1, shows 2 then 2");
}

TEST_F(Controls, KnobsTurnByDragFineDragWheelAndDefaultClick)
{
    const auto addKnob = [&]() -> CKnob& { return add<CAnimKnob>(kPlace, this, 1, strip(5)); };
    addKnob();
    // Full range takes 200 pixels. The 70 pixels down are lost at the lower limit, so the 50 back
    // up count at once as 0.25, and 50 to the right add as much again.
    EXPECT_EQ(trace({{120, 120}, {120, 190}, {120, 140}, {170, 140}}),
              "begin 1, 1=0.25, 1=0.5, end 1, shows 3 then 3");
    addKnob();
    // Shift divides the travel by ten: 100 / 200 / 10 = 0.05.
    EXPECT_EQ(trace({{120, 120}, {120, 20}}, kWithShift), "begin 1, 1=0.05, end 1, shows 1 then 1");
    addKnob().setDefaultValue(0.75f);
    EXPECT_EQ(trace({{120, 120}, {120, 20}}, kWithControl), "begin 1, 1=0.75, end 1, shows 4 then 4");

    knobMode = kCircularMode;
    addKnob();
    // The top of the circle is 0.5, and the right side is 90 of 270 degrees further: 0.5 + 0.333.
    EXPECT_EQ(trace({{120, 101}, {190, 120}}), "begin 1, 1=0.5, 1=0.833, end 1, shows 4 then 4");

    addKnob().setWheelInc(0.2f);
    // The knob is already at 0, so this turn must not even begin an edit.
    user.turnWheel({120, 120}, -1);
    user.turnWheel({120, 120}, 2);
    user.turnWheel({120, 120}, -1, kWithShift);
    EXPECT_THAT(heard(), ElementsAre("begin 1", "1=0.4", "end 1", "begin 1", "1=0.38", "end 1"));
}

TEST_F(Controls, AKnobLeavesAStepThatItsListenerRoundsTo)
{
    auto& knob = add<CKnob>(kPlace, this, 1);
    onValue = [](CControl& control) { control.setValue(control.getValue() < 0.5f ? 0 : 1); };
    // 120 of 200 pixels are worth 0.6, past the listener's threshold, so the knob must reach 1
    // even though lower values are set back to 0.
    user.drag({120, 120}, {120, 0});
    EXPECT_EQ(knob.getValue(), 1);
}

TEST_F(Controls, APlainKnobPointsItsLineOrItsHandleAtTheValue)
{
    auto& plain = add<CKnob>(kPlace, this, 1, strip(1));
    auto& handled = add<CKnob>(kPlace.moved({50, 0}), this, 1, nullptr, numberedStrip(4, 4, 1));
    EXPECT_GT(shownAt(110, 130), 1U);
    EXPECT_EQ(shownAt(159, 131), 1U);

    plain.setValue(0.5f);
    handled.setValue(0.5f);
    EXPECT_EQ(shownAt(110, 130), 1U);
    EXPECT_GT(shownAt(120, 108), 1U);
    EXPECT_EQ(shownAt(170, 105), 1U);
}

TEST_F(Controls, SlidersKeepTheirHandleUnderThePointer)
{
    const SharedBitmap handle = numberedStrip(10, 10, 1);
    const CRect across{65, 115, 175, 125};
    const CRect upright{115, 65, 125, 175};

    add<CHorizontalSlider>(across, this, 1, CPoint{}, 110, handle, nullptr, CPoint{}, kLeft);
    // The handle is grabbed 2 pixels from its left edge and keeps that distance: travel is 110 -
    // 10 = 100, and 117 - 67 = 50 gives 0.5.
    EXPECT_EQ(trace({{67, 120}, {250, 120}, {200, 120}, {117, 120}}),
              "begin 1, 1=1, 1=0.5, end 1, shows 1 then 1");
    add<CSlider>(across, this, 1, 65, 165, handle, nullptr, CPoint{}, kHorizontal | kRight);
    // A press beside the handle centres it there. Its left edge goes to 85, and counted from the
    // right (165 - 85) / 100 = 0.8.
    EXPECT_EQ(trace({{90, 120}}), "begin 1, 1=0.8, end 1, shows 0 then 0");
    add<CVerticalSlider>(upright, this, 1, CPoint{0, 10}, 90, handle, nullptr, CPoint{}, kBottom);
    EXPECT_EQ(trace({{120, 120}}), "begin 1, 1=0.5, end 1, shows 1 then 1");
    add<CVerticalSlider>(upright, this, 1, 65, 165, handle, nullptr, CPoint{}, kTop);
    // With Shift the handle does not jump to the press; only the 50 pixels of drag count, at a
    // tenth.
    EXPECT_EQ(trace({{120, 100}, {120, 150}}, kWithShift), "begin 1, 1=0.05, end 1, shows 0 then 0");
}

TEST_F(Controls, PicturesShowTheirValue)
{
    add<CMovieBitmap>(kPlace, this, 1, strip(5)).setValue(0.7f);
    EXPECT_EQ(trace({{120, 120}}), "shows 4 then 4");
    add<CMovieBitmap>(kPlace, this, 1, strip(3), CPoint{0, 80});
    EXPECT_EQ(trace({{120, 120}}), "shows 3 then 3");

    // 0.45 of 4 steps lights two, so the lower 20 rows are drawn and the picture starts at y 120.
    add<CVuMeter>(kPlace, numberedStrip(40, 10, 4), nullptr, 4).setValue(0.45f);
    EXPECT_EQ(shownAt(120, 119), 0U);
    EXPECT_EQ(shownAt(120, 120), 3U);
    frame->removeAll();

    add<CAutoAnimation>(kPlace, this, 1, strip(3));
    user.click({120, 120});
    // Each shownAt() runs one idle, which advances the animation by one image and wraps after the
    // third.
    EXPECT_THAT((std::vector{shownAt(120, 120), shownAt(120, 120), shownAt(120, 120)}), ElementsAre(2, 3, 1));
    EXPECT_EQ(trace({{120, 120}}), "begin 1, 1=1, end 1, begin 1, 1=0, end 1, shows 1 then 1");
}

TEST_F(Controls, ASplashScreenStaysUntilTheNextClick)
{
    add<CSplashScreen>({0, 0, 9, 9}, this, 1, strip(2), kPlace, CPoint{0, 40});
    user.click({5, 5});
    EXPECT_EQ(shownAt(120, 120), 2U);
    EXPECT_EQ(trace({{5, 5}}), "begin 1, 1=1, end 1, begin 1, 1=0, end 1, shows 0 then 0");
}

} // namespace
} // namespace tonalith::test
