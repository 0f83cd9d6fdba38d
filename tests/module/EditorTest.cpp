#include "app/EmbeddedEditor.h"
#include "tests/module/support/Hosting.h"
#include "tests/support/Environment.h"
#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>

namespace tonalith::test {
namespace {

using os::Point;
using testing::ElementsAre;

constexpr int kDisplayFrameMilliseconds = 50;

// Places in the full layout.
constexpr Point kABMenu{340, 12};
constexpr Point kCopyMenu{380, 12};
constexpr Point kAnalyserSwitch{610, 12};
constexpr Point kSetupButton{700, 12};
constexpr Point kUpperLayoutSpot{735, 6};
constexpr Point kLowerLayoutSpot{735, 19};
constexpr Point kSaveButton{618, 408};
constexpr Point kLoadButton{657, 408};
constexpr Point kUndoButton{697, 408};
constexpr Point kRedoButton{738, 408};
constexpr Point kFlatButton{433, 12};
constexpr Point kBand3Handle{293, 164};
constexpr Point kSettingsPanel{79, 188};

enum Row { gainRow, frequencyRow };

constexpr Point knob(int band, Row row)
{
    return {149 + 58 * band, 388 + 63 * row};
}

constexpr Point valueText(int band, Row row)
{
    return knob(band, row) + Point{0, 27};
}

/// Where a band's handle lies at 48 kHz, on the whole range and with the bands within 18 dB.
Point handleAt(double hertz, double decibels)
{
    return {63 + static_cast<int>(std::lround(525 * std::log(hertz / 20) / std::log(1200.0))),
            40 + static_cast<int>(std::lround(249 * (0.5 - decibels / 36)))};
}

/// An instance whose editor is open, and a user at it.
struct Session : TestWindow {
    explicit Session(const app::PlugInModule& module, int sampleRate = kHostRate)
        : instance(module.type(TypeKind::realTime, 2), sampleRate, log.listener())
    {
        open();
    }

    void open()
    {
        editor.emplace(instance, handle());
        advanceTime(kDisplayFrameMilliseconds);
    }

    double valueOf(std::string_view control) const { return naturalOf(instance, control); }

    std::vector<ControlValue> controlValues() const
    {
        std::vector<ControlValue> values;
        for (int control = 1; control <= instance.info().controlCount; ++control)
            values.push_back(instance.getValue(control));
        return values;
    }
    int height() const { return os::windowSize(handle()).height; }

    /// 200 pixels are a knob's whole range.
    void turnKnob(Point where, int pixels) { drag(where, where - Point{0, pixels}); }

    void enter(Point where, std::string_view text)
    {
        doubleClick(where);
        type(text);
        pressKey(os::Key::enter);
    }

    void choose(Point menu, int entry)
    {
        click(menu);
        pressKey(os::Key::home);
        for (int step = 0; step < entry; ++step)
            pressKey(os::Key::down);
        pressKey(os::Key::enter);
    }

    /// Clicks an option of the settings page, which is opened and closed for it.
    void prefer(int tab, int row, int option)
    {
        click(kSetupButton);
        click(kSettingsPanel + Point{60 + 120 * tab, 16});
        click(kSettingsPanel + Point{180 + 70 * option, 54 + 24 * row});
        click(kSetupButton);
    }

    std::vector<os::Pixel> pixelsAround(Point centre)
    {
        advanceTime(kDisplayFrameMilliseconds);
        const os::Surface shown = picture();
        std::vector<os::Pixel> pixels;
        for (int y = centre.y - 6; y <= centre.y + 6; ++y)
            std::copy_n(&shown.row(y)[centre.x - 22], 44, std::back_inserter(pixels));
        return pixels;
    }

    /// What the instance adds to a tone, once its filters have settled.
    double decibelsAt(double hertz)
    {
        advanceTime(200);
        app::AudioBuffer tone(2, kHostRate / 2);
        for (int frame = 0; frame < tone.frames(); ++frame)
            tone.channel(0)[frame] =
                0.1f * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * frame / kHostRate));
        const app::AudioBuffer heard = rendered(instance, tone);
        const float* end = heard.channel(0) + heard.frames();
        return 20 * std::log10(*std::max_element(end - kHostRate / 10, end) / 0.1);
    }

    AutomationLog log;
    app::Instance instance;
    std::optional<app::EmbeddedEditor> editor;
};

class Editor : public testing::Test {
protected:
    app::PlugInModule module;
    Session user{module};
};

TEST_F(Editor, ADraggedHandleIsHeard)
{
    // The graph has 525 pixels for 20 Hz to 24 kHz, and 249 for 36 dB.
    EXPECT_NEAR(user.decibelsAt(1000), 0, 0.01);
    user.drag(kBand3Handle, {353, 102});

    EXPECT_NEAR(user.valueOf("Band3 Frequency"), 1000, 15);
    EXPECT_NEAR(user.valueOf("Band3 Gain"), 9, 0.1);
    EXPECT_NEAR(user.decibelsAt(1000), 9, 0.15);
}

TEST_F(Editor, AClickOnAHandleSelectsItAndChangesNothing)
{
    // The graph has 525 pixels for 20 Hz to 24 kHz, and its middle row is 0 dB. A pass filter's handle lies 6
    // dB lower, and at 5 Hz on the graph's left edge.
    const auto handleOf = [](double hertz, int y) {
        return Point{63 + static_cast<int>(std::max(0.0, 525 * std::log(hertz / 20) / std::log(1200.0))), y};
    };
    user.enter(valueText(2, gainRow), "5");
    set(user.instance, {"Band4 Frequency=1234", "Band5 Frequency=2000"});
    const std::vector<ControlValue> settings = user.controlValues();

    for (const auto& [hertz, y] : {std::pair{1234.0, 164}, {2000.0, 164}, {5.0, 205}}) {
        user.click(handleOf(hertz, y));
        EXPECT_EQ(user.controlValues(), settings) << hertz << " Hz";
    }
    user.doubleClick(handleOf(1234, 164));
    EXPECT_EQ(user.valueOf("Band4 Bypass"), 1);
    EXPECT_NEAR(user.valueOf("Band4 Frequency"), 1234, 0.01);

    // The switch is no edit, and the clicks left none.
    user.click(kUndoButton);
    EXPECT_NEAR(user.valueOf("Band2 Gain"), 0, 0.001);
}

TEST_F(Editor, AHandleTakesThePressWhereTheOutputSliderOverlapsTheGraph)
{
    // At 44.1 kHz the low-pass handle at the top of its range is drawn on the graph's last column, which is
    // also the slider's first.
    Session atCdRate(module, 44100);
    constexpr Point kLowPassHandle{587, 205};
    atCdRate.click(kLowPassHandle);
    EXPECT_EQ(atCdRate.valueOf("Gain"), 0);
    atCdRate.doubleClick(kLowPassHandle);
    EXPECT_EQ(atCdRate.valueOf("LPF Bypass"), 0);
    EXPECT_EQ(atCdRate.valueOf("LPF Frequency"), 22050);
    EXPECT_EQ(atCdRate.valueOf("Gain"), 0);

    // A modifier click there is about the handle under it, also when the mouse comes to it from the slider.
    // The low-pass filter has no gain to link, where band 6, hovered before, has.
    constexpr os::Modifiers kLink{.control = true, .alt = true};
    atCdRate.click(knob(3, gainRow), kLink);
    atCdRate.moveTo({542, 164});
    atCdRate.moveTo({600, 205});
    atCdRate.click(kLowPassHandle, kLink);
    atCdRate.turnKnob(knob(3, gainRow), 20);
    EXPECT_NEAR(atCdRate.valueOf("Band3 Gain"), 3.6, 0.01);
    EXPECT_EQ(atCdRate.valueOf("Band6 Gain"), 0);

    // Beside the graph the slider has the press.
    atCdRate.click({596, 205});
    EXPECT_LT(atCdRate.valueOf("Gain"), -10);
}

TEST_F(Editor, TheHandleUnderTheOutputSlidersEdgeAlsoHasTheHoverAndTheWheel)
{
    // As above, and the slider shows its value beside it while the mouse is over the slider.
    Session atCdRate(module, 44100);
    constexpr Point kLowPassHandle{587, 205};
    constexpr Point kSliderLabel{621, 164};
    constexpr Point kLowPassColumn{554, 500};
    atCdRate.moveTo({30, 300});
    const auto resting = atCdRate.pixelsAround(kSliderLabel);
    atCdRate.moveTo({583, 205});
    const auto hovered = atCdRate.pixelsAround(kLowPassColumn);

    for (const Point from : {Point{583, 205}, Point{596, 205}}) {
        atCdRate.moveTo(from);
        atCdRate.moveTo(kLowPassHandle);
        EXPECT_EQ(atCdRate.pixelsAround(kSliderLabel), resting) << "from " << from.x;
        EXPECT_EQ(atCdRate.pixelsAround(kLowPassColumn), hovered) << "from " << from.x;
    }
    atCdRate.turnWheel(kLowPassHandle, -2);
    EXPECT_LT(atCdRate.valueOf("LPF Frequency"), 22050);
    EXPECT_EQ(atCdRate.valueOf("Gain"), 0);

    // Beside the graph the slider has them.
    atCdRate.moveTo({596, 205});
    EXPECT_NE(atCdRate.pixelsAround(kSliderLabel), resting);
    atCdRate.turnWheel({596, 205}, -1);
    EXPECT_LT(atCdRate.valueOf("Gain"), 0);
}

TEST_F(Editor, WhatLiesOverAHandleKeepsThePressesAndTheWheel)
{
    // Band 3 lies under the settings page's title bar, band 4 under its Analyser tab, band 5 under the stereo
    // menu's entry Right. In the graph layout band 2 lies under the option Fine.
    constexpr Point kTitleBar = kBand3Handle + Point{0, 4};
    constexpr Point kAnalyserTab = kSettingsPanel + Point{300, 16};
    constexpr Point kRightEntry{490, 111};
    ASSERT_EQ(handleAt(1427, -5.7), kAnalyserTab);
    ASSERT_EQ(handleAt(6386, 7.7), kRightEntry);
    set(user.instance, {"Band4 Frequency=1427", "Band4 Gain=-5.7", "Band5 Frequency=6386", "Band5 Gain=7.7"});

    constexpr Point kStereoMenu{470, 12};
    user.click(kStereoMenu);
    user.click(kRightEntry);
    EXPECT_EQ(user.valueOf("StereoMode"), 4);
    const std::vector<ControlValue> settings = user.controlValues();
    user.click(kStereoMenu);
    user.turnWheel(kRightEntry, 2);
    user.pressKey(os::Key::escape);

    user.click(kSetupButton);
    // A chosen tab has no line under it.
    const auto tab = user.pixelsAround(kAnalyserTab + Point{0, 17});
    user.click(kAnalyserTab);
    EXPECT_NE(user.pixelsAround(kAnalyserTab + Point{0, 17}), tab) << "the tab is chosen";
    user.doubleClick(kTitleBar);
    user.turnWheel(kTitleBar, 2);
    const auto title = user.pixelsAround(kTitleBar - Point{60, 0});
    user.drag(kTitleBar, kTitleBar + Point{0, 60});
    EXPECT_EQ(user.pixelsAround(kTitleBar + Point{-60, 60}), title) << "the page is moved";
    EXPECT_EQ(user.controlValues(), settings);

    // The settings page of the graph layout lies 79 pixels higher.
    constexpr Point kFineOption{399, 165};
    ASSERT_EQ(handleAt(1869, 0), kFineOption);
    user.click(kSetupButton);
    user.click(kLowerLayoutSpot);
    set(user.instance, {"Band2 Frequency=1869"});
    user.click(kSetupButton);
    const std::vector<ControlValue> graphOnly = user.controlValues();
    const auto fine = user.pixelsAround(kFineOption);
    user.click(kFineOption);
    EXPECT_NE(user.pixelsAround(kFineOption), fine) << "the option is chosen";
    EXPECT_EQ(user.controlValues(), graphOnly);
}

TEST_F(Editor, OfTwoHandlesOnEachOtherTheOneOnTopIsTaken)
{
    // Band 6 is drawn after band 5. Where the two overlap the mouse is on band 6, even nearer band 5's
    // middle.
    constexpr Point kOverlap{534, 164};
    set(user.instance, {"Band5 Frequency=11372"});
    user.drag(kOverlap, kOverlap - Point{0, 28});
    EXPECT_NEAR(user.valueOf("Band6 Gain"), 4, 0.1);
    EXPECT_EQ(user.valueOf("Band5 Gain"), 0);
    user.click(kUndoButton);

    // Zoomed in to 20 Hz to 4 kHz, bands 5 and 6 both stand at the right edge.
    user.drag({586, 285}, {455, 285});
    constexpr Point kRightEdge{586, 164};
    user.turnWheel(kRightEdge, 5);
    EXPECT_LT(user.valueOf("Band6 Q"), 0.7);
    user.drag(kRightEdge, kRightEdge + Point{0, 28});
    EXPECT_NEAR(user.valueOf("Band6 Gain"), -4, 0.1);
    EXPECT_EQ(user.valueOf("Band5 Gain"), 0);
    EXPECT_NEAR(user.valueOf("Band5 Q"), 0.707, 0.001);
}

TEST_F(Editor, LeavingTheGraphPutsOutTheBandsHighlight)
{
    // The handle under the mouse is drawn larger, and its band's column is lit.
    constexpr Point kBand3Column = knob(3, gainRow) + Point{0, 45};
    const auto look = [&] {
        return std::pair{user.pixelsAround(kBand3Handle), user.pixelsAround(kBand3Column)};
    };
    const auto plain = look();
    for (const Point away : {Point{30, 300}, Point{-20, 164}, knob(5, frequencyRow)}) {
        for (const bool click : {false, true}) {
            user.moveTo(kBand3Handle);
            ASSERT_NE(look(), plain);
            if (click)
                user.click(kBand3Handle);
            user.moveTo(away);
            EXPECT_EQ(look(), plain) << away.x << (click ? ", after a click" : "");
        }
    }
}

TEST_F(Editor, FlatIsOneStepOfTheHistory)
{
    const auto gains = [&] {
        return std::vector{user.valueOf("Band1 Gain"), user.valueOf("Band3 Gain"),
                           user.valueOf("Band6 Gain")};
    };
    const auto near = [](double first, double second, double third) {
        return testing::ElementsAre(testing::DoubleNear(first, 0.001), testing::DoubleNear(second, 0.001),
                                    testing::DoubleNear(third, 0.001));
    };
    user.enter(valueText(1, gainRow), "6");
    user.enter(valueText(3, gainRow), "-3");
    user.enter(valueText(6, gainRow), "9");
    set(user.instance, {"HPF Frequency=80", "LPF Order=36"});

    user.log.notices.clear();
    user.click(kFlatButton);
    EXPECT_THAT(gains(), ElementsAre(0, 0, 0));
    EXPECT_EQ(user.log.notices.size(), 9U) << "each gain is a gesture for the host";
    user.click(kUndoButton);
    EXPECT_THAT(gains(), near(6, -3, 9));
    user.click(kRedoButton);
    EXPECT_THAT(gains(), ElementsAre(0, 0, 0));
    user.click(kUndoButton);

    user.click(kFlatButton, kWithAlt);
    EXPECT_EQ(user.valueOf("LPF Order"), 18);
    user.click(kUndoButton);
    EXPECT_THAT(gains(), near(6, -3, 9));
    EXPECT_NEAR(user.valueOf("HPF Frequency"), 80, 0.01);
    EXPECT_EQ(user.valueOf("LPF Order"), 36);
    user.click(kRedoButton);
    EXPECT_THAT(gains(), ElementsAre(0, 0, 0));
    EXPECT_EQ(user.valueOf("LPF Order"), 18);

    // Before the two steps, the typed gains go back one at a time.
    user.click(kUndoButton);
    user.click(kUndoButton);
    EXPECT_THAT(gains(), near(6, -3, 0));
}

TEST_F(Editor, TheWheelOnTheScaleFollowsTheKeysOfItsOwnTurn)
{
    constexpr Point kScaleHandle{52, 104};
    user.enter(valueText(1, gainRow), "6");
    user.drag(kScaleHandle, kScaleHandle - Point{0, 60}, kWithAlt);
    EXPECT_NEAR(user.valueOf("Scale"), 36, 0.01);
    EXPECT_NEAR(user.valueOf("Band1 Gain"), 6, 0.01);

    // A notch is 4% of the range, 2.88 dB. With Alt the bands keep their decibels; without, their
    // share.
    user.turnWheel(kScaleHandle, -1, kWithAlt);
    EXPECT_NEAR(user.valueOf("Scale"), 33.12, 0.01);
    EXPECT_NEAR(user.valueOf("Band1 Gain"), 6, 0.01);
    user.turnWheel(kScaleHandle, -1);
    EXPECT_NEAR(user.valueOf("Scale"), 30.24, 0.01);
    EXPECT_NEAR(user.valueOf("Band1 Gain"), 6 * 30.24 / 33.12, 0.01);
}

TEST_F(Editor, AKnobIsOneGestureForTheHostAndCanBeUndoneAndRedone)
{
    const std::string gain = std::to_string(user.instance.findControl("Band2 Gain"));
    user.log.notices.clear();
    user.turnKnob(knob(2, gainRow), 40);
    const std::string change = "change " + gain;
    EXPECT_THAT(user.log.notices,
                ElementsAre("touch " + gain, change, change, change, change, "release " + gain));
    user.turnKnob(knob(2, gainRow), 20);

    for (const auto& [button, decibels] :
         {std::pair{kUndoButton, 7.2}, {kUndoButton, 0.0}, {kRedoButton, 7.2}, {kRedoButton, 10.8}}) {
        user.click(button);
        EXPECT_NEAR(user.valueOf("Band2 Gain"), decibels, 0.01);
    }
}

TEST_F(Editor, TakesTypedNumbersAndNotes)
{
    const Point frequency = valueText(4, frequencyRow);
    user.enter(valueText(4, gainRow), "-4.5");
    user.enter(frequency, "1k5");
    EXPECT_NEAR(user.valueOf("Band4 Gain"), -4.5, 0.001);
    EXPECT_NEAR(user.valueOf("Band4 Frequency"), 1500, 0.1);

    user.doubleClick(frequency);
    user.type("90");
    user.pressKey(os::Key::escape);
    EXPECT_NEAR(user.valueOf("Band4 Frequency"), 1500, 0.1);

    user.click(frequency, {.shift = true, .control = true});
    user.enter(frequency, "a3");
    EXPECT_NEAR(user.valueOf("Band4 Frequency"), 220, 0.01);

    user.click(kUndoButton);
    EXPECT_NEAR(user.valueOf("Band4 Frequency"), 1500, 0.1);
}

TEST_F(Editor, ComparesSlotsAndCopiesBetweenThem)
{
    user.enter(valueText(1, gainRow), "3");
    user.choose(kCopyMenu, 2);
    user.choose(kABMenu, 1);
    EXPECT_NEAR(user.valueOf("Band1 Gain"), 0, 0.001);
    user.enter(valueText(1, gainRow), "-6");

    user.choose(kABMenu, 2);
    EXPECT_NEAR(user.valueOf("Band1 Gain"), 3, 0.001);

    // The right button goes to and fro between the last two.
    for (const auto& [slot, decibels] : {std::pair{1, -6}, {2, 3}}) {
        user.click(kABMenu, {}, os::MouseButton::right);
        EXPECT_EQ(user.valueOf("A/B"), slot);
        EXPECT_NEAR(user.valueOf("Band1 Gain"), decibels, 0.001);
    }
}

TEST_F(Editor, LinkedControlsMoveTogetherOrAgainstEachOther)
{
    constexpr os::Modifiers kLink{.control = true, .alt = true};
    constexpr os::Modifiers kLinkAgainst{.shift = true, .control = true, .alt = true};
    const auto expectGains = [&](double first, double second, double third) {
        EXPECT_NEAR(user.valueOf("Band1 Gain"), first, 0.01);
        EXPECT_NEAR(user.valueOf("Band2 Gain"), second, 0.01);
        EXPECT_NEAR(user.valueOf("Band3 Gain"), third, 0.01);
    };
    user.enter(valueText(2, gainRow), "16");
    user.click(knob(1, gainRow), kLink);
    user.click(valueText(2, gainRow), kLink);
    user.click(kBand3Handle, kLinkAgainst);

    user.turnKnob(knob(1, gainRow), 20);
    expectGains(3.6, 18, -3.6);

    user.open();
    user.turnKnob(knob(3, gainRow), 40);
    expectGains(-3.6, 10.8, 3.6);

    // The same click again frees a control, and the other one changes its group.
    user.click(knob(2, gainRow), kLink);
    user.click(knob(3, gainRow), kLink);
    user.turnKnob(knob(1, gainRow), 20);
    expectGains(0, 10.8, 7.2);
}

TEST_F(Editor, ASavedBankBringsTheSoundAndTheLookToAnotherInstance)
{
    const std::filesystem::path file = scratchFolder() / "mix.tlx";
    user.enter(valueText(5, gainRow), "7");
    user.click(kAnalyserSwitch);
    user.click(kLowerLayoutSpot);
    advanceTime(kDisplayFrameMilliseconds);
    chooseInFileDialog(file);
    user.click(kSaveButton);

    Session other(module);
    chooseInFileDialog(file);
    other.click(kLoadButton);
    EXPECT_NEAR(other.decibelsAt(8010), 7, 0.1);
    EXPECT_EQ(other.height(), 472);
    EXPECT_EQ(other.pixelsAround(kAnalyserSwitch), user.pixelsAround(kAnalyserSwitch));
}

TEST_F(Editor, APreferenceTakesEffectAtOnceAndIsKept)
{
    const auto precise = user.pixelsAround(valueText(6, frequencyRow));
    user.prefer(3, 0, 1); // "Number format": "Simple"
    const auto simple = user.pixelsAround(valueText(6, frequencyRow));
    EXPECT_NE(simple, precise);
    EXPECT_EQ(Session(module).pixelsAround(valueText(6, frequencyRow)), simple);

    set(user.instance, {"Mode=4"});
    user.prefer(1, 6, 0); // "FFT IR Len": "2k"
    advanceTime(200);
    user.instance.latency(); // A real-time type answers one request late.
    EXPECT_EQ(user.instance.latency(), 1024);
}

TEST_F(Editor, TheHostsWindowFollowsTheLayout)
{
    for (const auto& [spot, height] : {std::pair{kLowerLayoutSpot, 472},
                                       {kLowerLayoutSpot, 630},
                                       {kUpperLayoutSpot, 329},
                                       {kLowerLayoutSpot, 472},
                                       {kUpperLayoutSpot, 329}}) {
        user.click(spot);
        advanceTime(kDisplayFrameMilliseconds);
        ASSERT_EQ(os::windowSize(user.handle()), (os::Size{760, height}));
        EXPECT_NE(user.picture().pixels().back(), os::kOpaque) << "the editor stops short of the corner";
    }

    // The knobs lie 301 pixels higher here. A click that is released elsewhere chooses no layout.
    user.turnKnob(knob(6, gainRow) - Point{0, 301}, -20);
    EXPECT_NEAR(user.valueOf("Band6 Gain"), -3.6, 0.01);
    user.drag(kLowerLayoutSpot, {400, 200});
    advanceTime(kDisplayFrameMilliseconds);
    EXPECT_EQ(user.height(), 329);

    app::Instance closed(module.type(TypeKind::realTime, 2), kHostRate);
    closed.loadState(user.instance.saveState());
    EXPECT_EQ(app::editorSize(closed), (os::Size{760, 329}));
}

TEST_F(Editor, TwoInstancesKeepApartAndOneOutlivesTheOther)
{
    {
        Session other(module);
        other.click(kLowerLayoutSpot);
        other.turnWheel(knob(1, gainRow), -1);
        user.turnWheel(knob(1, gainRow), 2);
        advanceTime(kDisplayFrameMilliseconds);
        EXPECT_NEAR(other.valueOf("Band1 Gain"), -1.44, 0.01);
        EXPECT_EQ(other.height(), 472);
    }
    EXPECT_EQ(user.height(), 630);

    user.open();
    user.turnWheel(knob(1, gainRow), 1);
    EXPECT_NEAR(user.valueOf("Band1 Gain"), 4.32, 0.01);
}

TEST(EditorDeathTest, AHostThatExitsWithAnEditorOpenEndsCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openAndExit = [] {
        const app::PlugInModule module;
        const Session user(module);
        std::exit(0);
    };
    EXPECT_EXIT(openAndExit(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tonalith::test
