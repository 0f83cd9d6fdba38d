/*
 * Plays a user at the plug-in's editor and a host behind it, and checks that the controls, the
 * host's notices, the sound and the picture agree. A Session joins a test window, a log of what
 * the host hears, an instance and its open editor; a test sends mouse and key input to pixel
 * positions and reads back natural values, notices, rendered audio or pixels. Time is advanced by
 * hand, since redraws and layout changes wait for a display frame. The places hold for one layout,
 * so a test that switches the layout needs other coordinates. Stored preferences are shared by the
 * sessions, and those that a module reads on loading have to be written before it is loaded.
 */
#include "app/EmbeddedEditor.h"
#include "tests/module/support/TypeTest.h"
#include "tests/support/Environment.h"
#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tonalith::test {
namespace {

using os::Point;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

/// The host's controls are coarser than the core's values.
MATCHER(SameSetting, "")
{
    // Pointwise hands over a pair of the actual and the expected value. The tolerance is absolute
    // up to 1 and relative above it: a gain of 0 dB may be off by 0.0001, a frequency of 1000 Hz
    // by 0.1 Hz. Without the floor of 1, an expected 0 would allow no deviation at all.
    const auto [shown, expected] = arg;
    return std::abs(shown - expected) <= 1e-4 * std::max(1.0, std::abs(expected));
}

// The step by which tests advance the clock to let an open editor draw itself or carry out a
// change that it put off, such as a new layout. A picture or a window height read without it can
// still be the old one.
constexpr int kDisplayFrameMilliseconds = 50;

// Places in the full layout.
constexpr Point kABMenu{340, 12};
constexpr Point kCopyMenu{380, 12};
constexpr Point kAnalyserSwitch{610, 12};
constexpr Point kBypassSwitch{661, 12};
constexpr Point kSetupButton{700, 12};
constexpr Point kUpperLayoutSpot{735, 6};
constexpr Point kLowerLayoutSpot{735, 19};
constexpr Point kSaveButton{618, 408};
constexpr Point kLoadButton{657, 408};
constexpr Point kUndoButton{697, 408};
constexpr Point kRedoButton{738, 408};
constexpr Point kFlatButton{433, 12};
constexpr Point kModeMenu{534, 12};
constexpr Point kStereoMenu{470, 12};
constexpr Point kNextProgramButton{742, 381};
constexpr Point kBand3Handle{293, 164};
constexpr Point kSettingsPanel{79, 188};

// The enumerators serve as numbers in knob(), so their order is that of the rows on the screen: 0,
// 1 and 2 give the heights 388, 451 and 514.
enum Row { gainRow, frequencyRow, qRow };

/// A click with these links a control to the others so clicked, to move with them or against them.
constexpr os::Modifiers kLink{.control = true, .alt = true};
constexpr os::Modifiers kLinkAgainst{.shift = true, .control = true, .alt = true};

// The centre of a band's knob in the full layout, with bands counted from 1. Columns are 58 pixels
// apart and rows 63, so band 3's Q knob lies at (149 + 174, 388 + 126) = (323, 514).
constexpr Point knob(int band, Row row)
{
    return {149 + 58 * band, 388 + 63 * row};
}

// The number under a knob, 27 pixels below its centre. A double click here opens the text entry,
// which is how Session::enter types a value.
constexpr Point valueText(int band, Row row)
{
    return knob(band, row) + Point{0, 27};
}

/// Each control's name and the natural value that the host sees in it.
std::vector<std::pair<std::string, double>> settingsOf(const app::Instance& instance)
{
    // Controls are numbered from 1 up to and including controlCount. The names are kept beside the
    // values so that a failed comparison tells which control differs.
    std::vector<std::pair<std::string, double>> settings;
    for (int control = 1; control <= instance.info().controlCount; ++control)
        settings.emplace_back(instance.describeControl(control).name,
                              instance.toNatural(control, instance.getValue(control)));
    return settings;
}

/// Where a band's handle lies at 48 kHz, on the whole range and with the bands within 18 dB.
Point handleAt(double hertz, double decibels)
{
    // The frequency axis is logarithmic over a factor of 1200, from 20 Hz to 24 kHz, and decibels
    // run downwards from +18 at y 40. For 450 Hz and 9 dB that gives x = 63 + 231 = 294 and y = 40
    // + 62 = 102. At 0 dB the half of 249 rounds up to 125, so the row is 165, one below the 164
    // used for the handles elsewhere; both hit the handle.
    return {63 + static_cast<int>(std::lround(525 * std::log(hertz / 20) / std::log(1200.0))),
            40 + static_cast<int>(std::lround(249 * (0.5 - decibels / 36)))};
}

/// An instance whose editor is open, and a user at it.
struct Session : TestWindow {
    // Most tests want the real-time type with two channels. The other constructor takes any type,
    // for the tests that run over several of them.
    explicit Session(const app::PlugInModule& module, int sampleRate = kHostRate)
        : Session(module.type(TypeKind::realTime, 2), sampleRate)
    {
    }

    explicit Session(const app::EffectType& type, int sampleRate = kHostRate)
        : instance(type, sampleRate, log.listener())
    {
        open();
    }

    // May be called again on an open session: emplace destroys the former editor before it builds
    // the new one, so two editors never share the window. The instance lives on, which lets a test
    // see what outlasts a closed editor. The frame that follows lets the new editor draw itself
    // before it gets any input.
    void open()
    {
        editor.emplace(instance, handle());
        advanceTime(kDisplayFrameMilliseconds);
    }

    double valueOf(std::string_view control) const { return naturalOf(instance, control); }

    /// Every control's natural value.
    std::vector<double> settings() const
    {
        std::vector<double> values;
        for (const auto& [name, value] : settingsOf(instance))
            values.push_back(value);
        return values;
    }

    // The values as the host holds them, without conversion. They are compared exactly, so a click
    // that merely wrote a value back with a rounding error would be noticed, where settings() is
    // usually compared with a tolerance.
    std::vector<ControlValue> controlValues() const
    {
        std::vector<ControlValue> values;
        for (int control = 1; control <= instance.info().controlCount; ++control)
            values.push_back(instance.getValue(control));
        return values;
    }
    int height() const { return os::windowSize(handle()).height; }

    /// The history's buttons lie higher in the knobs layout, the shortest one.
    void undo() { click(historyButton(kUndoButton)); }
    void redo() { click(historyButton(kRedoButton)); }
    // Takes a button's place in the full layout and returns its place in the present one, told by
    // the window's height. In the knobs layout Undo moves from (697, 408) to (697, 110). The
    // height changes with the next display frame, so after a click on a layout spot the clock has
    // to advance before this is right.
    Point historyButton(Point inTheFullLayout) const
    {
        constexpr int kKnobsLayoutHeight = 329;
        return height() == kKnobsLayoutHeight ? inTheFullLayout - Point{0, 298} : inTheFullLayout;
    }

    /// 200 pixels are a knob's whole range.
    void turnKnob(Point where, int pixels) { drag(where, where - Point{0, pixels}); }

    // The double click opens the entry, the typed text replaces the value and Enter confirms it.
    // Each call leaves one step in the history, which many tests count on when they undo.
    void enter(Point where, std::string_view text)
    {
        doubleClick(where);
        type(text);
        pressKey(os::Key::enter);
    }

    void choose(Point menu, int entry)
    {
        // Home goes to the first entry whatever is chosen at the moment, so the entry is counted
        // from 0 and does not depend on the state before. Entry 2 takes Home, two times Down and
        // Enter.
        click(menu);
        pressKey(os::Key::home);
        for (int step = 0; step < entry; ++step)
            pressKey(os::Key::down);
        pressKey(os::Key::enter);
    }

    /// Clicks an option of the settings page, which is opened and closed for it.
    void prefer(int tab, int row, int option)
    {
        // The setup button opens and closes the page, so the page has to be closed when this is
        // called. Tabs are 120 pixels apart, options 70 and rows 24, all counted from 0: tab 3,
        // row 7, option 1 clicks the tab at (499, 204) and the option at (329, 410).
        click(kSetupButton);
        click(kSettingsPanel + Point{60 + 120 * tab, 16});
        click(kSettingsPanel + Point{180 + 70 * option, 54 + 24 * row});
        click(kSetupButton);
    }

    std::vector<os::Pixel> pixelsIn(os::Rect area)
    {
        // The clock goes on by one frame first, so that the picture shows what the last input
        // changed. Two pictures compared with each other are thus both up to date. The area has to
        // lie inside the window, as the rows are copied without clipping.
        advanceTime(kDisplayFrameMilliseconds);
        const os::Surface shown = picture();
        std::vector<os::Pixel> pixels;
        for (int y = area.top; y < area.bottom; ++y)
            std::copy_n(&shown.row(y)[area.left], area.width(), std::back_inserter(pixels));
        return pixels;
    }

    // A strip of 44 by 13 pixels, large enough to show a change of a number, a handle or a switch,
    // and small enough to leave neighbouring controls out of the comparison.
    std::vector<os::Pixel> pixelsAround(Point centre)
    {
        return pixelsIn({centre.x - 22, centre.y - 6, centre.x + 22, centre.y + 7});
    }

    /// What the instance adds to a tone, once its filters have settled.
    double decibelsAt(double hertz)
    {
        // Half a second of a sine of amplitude 0.1 goes through the instance, and the peak is
        // sought in the last tenth of a second, after the filters' response to the start has died
        // away. A peak of 0.282 reads as 20 * log10(0.282 / 0.1), about 9 dB.
        advanceTime(200);
        app::AudioBuffer tone(2, kHostRate / 2);
        for (int frame = 0; frame < tone.frames(); ++frame)
            tone.channel(0)[frame] =
                0.1f * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * frame / kHostRate));
        const app::AudioBuffer heard = rendered(instance, tone);
        const float* end = heard.channel(0) + heard.frames();
        return 20 * std::log10(*std::max_element(end - kHostRate / 10, end) / 0.1);
    }

    // The order of these members matters. The log exists before the instance that is given its
    // listener, and the editor comes last, so on destruction it goes before the instance that it
    // shows. The window is the base class and outlives all three.
    AutomationLog log;
    app::Instance instance;
    std::optional<app::EmbeddedEditor> editor;
};

// The module is declared before the session that is made from it, so it is loaded first and
// unloaded last. Tests that store a preference for a module to read on loading, or that need a new
// session for each case, build their own instead.
class Editor : public testing::Test {
protected:
    app::PlugInModule module;
    Session user{module};
};

TEST_F(Editor, ADraggedHandleIsHeard)
{
    // The graph has 525 pixels for 20 Hz to 24 kHz, and 249 for 36 dB.
    EXPECT_NEAR(user.decibelsAt(1000), 0, 0.01);
    // 60 pixels to the right multiply the frequency by 1200^(60/525), about 2.25, which takes 450
    // Hz to 1012 Hz. 62 pixels up are 62 * 36 / 249, or 8.96 dB. The tolerances cover this
    // rounding to whole pixels.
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
        // For 5 Hz the logarithm is negative, and the maximum with 0 keeps the handle on the
        // graph's left edge at x 63. Six decibels are about 41 pixels, hence the pass filter's row
        // 205 below 164.
        return Point{63 + static_cast<int>(std::max(0.0, 525 * std::log(hertz / 20) / std::log(1200.0))), y};
    };
    // This typed gain is the marker at the bottom of the history. The second Undo at the end has
    // to reach it, which it would not do if one of the clicks, or the values set by the host, had
    // left a step of its own.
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

    // The switch is one step, and the clicks left none.
    user.click(kUndoButton);
    EXPECT_EQ(user.valueOf("Band4 Bypass"), 0);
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
    atCdRate.click(knob(3, gainRow), kLink);
    // The hover over band 6 makes a stale target visible. If the click went to the band hovered
    // last and not to the handle under the mouse, band 6's gain would join band 3's group and rise
    // to 3.6 with it.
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
    // The mouse is parked away from the graph and the slider to take the picture without the
    // slider's label. The lit column is then taken from x 583, which is on the handle but not yet
    // on the slider. Both serve as references for the shared column at x 587, approached first
    // from the graph and then from the slider.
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

    user.click(kStereoMenu);
    user.click(kRightEntry);
    EXPECT_EQ(user.valueOf("StereoMode"), 4);
    const std::vector<ControlValue> settings = user.controlValues();
    // The menu is opened a second time so that the wheel can be turned over its entry, with band
    // 5's handle beneath. Escape then closes the menu without a choice, so the reference taken
    // after the first choice still holds.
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
    // The strip is taken 60 pixels left of the point that is dragged, and looked for again 60
    // pixels lower after the drag. Finding it there shows that the title bar itself took the drag,
    // and the unchanged controls show that band 3 did not.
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
    // Band 6 is drawn after band 5, 4 pixels to its right. Where the two overlap the mouse is on band 6, even
    // nearer band 5's middle, and also on band 6's rim.
    set(user.instance, {"Band5 Frequency=11372"});
    for (const Point overlap : {Point{534, 164}, Point{532, 158}}) {
        user.drag(overlap, overlap - Point{0, 28});
        EXPECT_NEAR(user.valueOf("Band6 Gain"), 4, 0.1) << overlap.x << ", " << overlap.y;
        EXPECT_EQ(user.valueOf("Band5 Gain"), 0);
        // Undo puts band 6 back, so that the second point meets the same overlap as the first. 28
        // pixels are 28 * 36 / 249, about 4.05 dB.
        user.click(kUndoButton);
    }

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
    // Three ways to leave: to a spot left of the graph, out of the window altogether at x -20, and
    // onto a knob of another band, which may light its own column but not band 3's. Each is tried
    // after a mere hover and after a click, since a click selects the band and could keep it lit.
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

TEST_F(Editor, AHandleDraggedOutOfTheGraphIsPutOutAtTheRelease)
{
    // Released over the header or over the logo, with the band where the drag left it, in the full and the
    // graph layout. A session that the mouse never visited shows the same, with every band unlit.
    for (const std::optional<Point> layoutSpot : {std::optional<Point>{}, {kLowerLayoutSpot}}) {
        for (const Point away : {Point{293, 12}, Point{80, 12}}) {
            Session dragged(module);
            Session untouched(module);
            if (layoutSpot) {
                dragged.click(*layoutSpot);
                untouched.click(*layoutSpot);
                // The layout changes at the next idle.
                advanceTime(kDisplayFrameMilliseconds);
            }
            dragged.drag(kBand3Handle, away);
            // The moved values are copied into the session that the mouse never visited, so both
            // show the same settings. What still differs in the pictures can then come only from
            // the drag itself, such as a handle left enlarged. The area compared stops at x 600,
            // short of the meter.
            for (int control = 1; control <= dragged.instance.info().controlCount; ++control) {
                if (const ControlValue moved = dragged.instance.getValue(control);
                    moved != untouched.instance.getValue(control))
                    untouched.instance.setValue(control, moved);
            }

            const os::Rect leftOfTheMeter{0, 0, 600, dragged.height()};
            EXPECT_TRUE(dragged.pixelsIn(leftOfTheMeter) == untouched.pixelsIn(leftOfTheMeter))
                << "released at (" << away.x << ", " << away.y << ") in a window " << dragged.height();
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
    // Three notices for each gesture, touch, change and release, times the three bands with a gain
    // to clear. Bands already at 0 are left alone and report nothing.
    EXPECT_EQ(user.log.notices.size(), 9U) << "each gain is a gesture for the host";
    user.click(kUndoButton);
    EXPECT_THAT(gains(), near(6, -3, 9));
    user.click(kRedoButton);
    EXPECT_THAT(gains(), ElementsAre(0, 0, 0));
    user.click(kUndoButton);

    // The plain Flat has been undone, so this click starts a new branch of the history in place of
    // the old Redo step. With Alt the pass filters are reset as well, seen in the low-pass order
    // that goes from 36 to 18 and back with the same single step.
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
    // The first Undo takes back the Alt click and the second one band 6's typed 9, which leaves 6,
    // -3 and 0.
    user.click(kUndoButton);
    EXPECT_THAT(gains(), near(6, -3, 0));
}

TEST_F(Editor, TheWheelOnTheScaleFollowsTheKeysOfItsOwnTurn)
{
    constexpr Point kScaleHandle{52, 104};
    user.enter(valueText(1, gainRow), "6");
    // The Alt drag brings the scale from 18 to 36 dB and leaves the gain at 6. The notches then
    // give 36 - 2.88 = 33.12 with Alt and 30.24 without, and only the last one shrinks the gain,
    // to 6 * 30.24 / 33.12 or about 5.48. A wheel that kept the mode of the gesture before would
    // fail one of the two.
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

TEST_F(Editor, AltOnTheLabelOfScaleOrShiftKeepsTheBandsAsOnTheSlider)
{
    // Each label shows beside its handle while the mouse is over it. A notch is 4% of the range, and a drag
    // of 400 pixels the whole range.
    enum class Gesture { wheel, click, drag };
    struct Turn {
        std::optional<Point> layoutSpot;
        std::string_view setting;
        Point label;
        Gesture gesture;
        int amount; ///< Notches, or pixels upwards: a hand that clicks moves a little too.
        std::string_view control;
        double shown;
    };
    // Scale runs over 72 dB, so a notch is 2.88 dB and 25 of 400 pixels are 4.5 dB. Shift runs
    // over a factor of 4 on a logarithmic scale: a notch gives 100 * 4^0.04 = 105.70, and 25
    // pixels give 100 * 4^(25/400) = 109.05. An Alt click, here with 2 pixels of movement, puts
    // Scale back to its default of 18.
    const Turn turns[] = {
        {{}, "Scale=12", {27, 128}, Gesture::wheel, 1, "Scale", 14.88},
        {{}, "Scale=12", {27, 128}, Gesture::click, 2, "Scale", 18},
        {{}, "Scale=12", {27, 128}, Gesture::drag, 25, "Scale", 16.5},
        {{}, "Shift=100", {345, 299}, Gesture::wheel, 1, "Shift", 105.70},
        {{}, "Shift=100", {345, 299}, Gesture::drag, 25, "Shift", 109.05},
        {kLowerLayoutSpot, "Scale=18", {27, 104}, Gesture::wheel, -1, "Scale", 15.12},
        {kLowerLayoutSpot, "Shift=100", {345, 299}, Gesture::drag, 25, "Shift", 109.05},
        {kUpperLayoutSpot, "Scale=18", {692, 234}, Gesture::wheel, -1, "Scale", 15.12},
        {kUpperLayoutSpot, "Scale=18", {692, 234}, Gesture::drag, 25, "Scale", 22.5},
        {kUpperLayoutSpot, "Shift=100", {699, 280}, Gesture::drag, 25, "Shift", 109.05},
    };
    // Gains and frequencies are both watched, because Scale without Alt would change the gains.
    // The gains are set to differ from 0, where a change in proportion could not be seen.
    const auto bands = [](const Session& session) {
        std::vector<double> shown;
        for (const std::string band : {"Band1 ", "Band2 ", "Band3 "}) {
            shown.push_back(session.valueOf(band + "Gain"));
            shown.push_back(session.valueOf(band + "Frequency"));
        }
        return shown;
    };
    for (const Turn& turn : turns) {
        Session session(module);
        if (turn.layoutSpot)
            session.click(*turn.layoutSpot);
        set(session.instance, {"Band1 Gain=2", "Band2 Gain=-3", "Band3 Gain=4", turn.setting});
        advanceTime(kDisplayFrameMilliseconds);
        const std::vector<double> before = session.settings();
        const std::vector<double> kept = bands(session);
        const Point end = turn.label - Point{0, turn.amount};
        if (turn.gesture == Gesture::wheel) {
            session.turnWheel(turn.label, turn.amount, kWithAlt);
        } else if (turn.gesture == Gesture::click) {
            session.press(turn.label, kWithAlt);
            session.release(end, kWithAlt);
        } else {
            session.drag(turn.label, end, kWithAlt);
        }

        const std::string where =
            std::string(turn.control) + " in a window " + std::to_string(session.height());
        EXPECT_NEAR(session.valueOf(turn.control), turn.shown, 0.01) << where;
        EXPECT_THAT(bands(session), Pointwise(SameSetting(), kept)) << where;
        // Session::undo is used here and not the button's fixed place, as the turns include the
        // knobs layout, where the button lies elsewhere. One step has to bring back the slider and
        // whatever moved with it.
        session.undo();
        EXPECT_THAT(session.settings(), Pointwise(SameSetting(), before)) << "Undo, " << where;
    }
}

TEST_F(Editor, AKnobIsOneGestureForTheHostAndCanBeUndoneAndRedone)
{
    const std::string gain = std::to_string(user.instance.findControl("Band2 Gain"));
    user.log.notices.clear();
    // 40 of 200 pixels are a fifth of the 36 dB range, or 7.2 dB, and 20 more make 10.8. The first
    // drag reaches the host as four changes inside one touch, and each drag is one step for the
    // buttons below.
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

/// What a host that writes automation in touch mode would take amiss in one action's notices: a control
/// touched while it is touched, changed outside a touch or after its release, or still touched at the end. A
/// touch that changed nothing, such as the press of a click, writes nothing, and may come before one that
/// does.
std::vector<std::string> strayNotices(const std::vector<std::string>& notices)
{
    // The map holds the controls that are touched at present, and the set those whose touch
    // brought a change and has ended. So touch, release, touch, change, release of one control is
    // accepted, while one more touch of it is reported. Since a finished control stays in the set,
    // the notices have to be those of one action, and callers clear the log before it.
    std::map<std::string, bool> touched; ///< Whether each touched control has changed since.
    std::set<std::string> written;
    std::vector<std::string> stray;
    for (const std::string& notice : notices) {
        const std::string control = notice.substr(notice.find(' ') + 1);
        const bool isTouch = notice.starts_with("touch ");
        // Whether the control is touched is read before the notice is taken into account, so a
        // notice is judged by the state that it found. The map is brought up to date further down,
        // also for a notice that was reported as stray.
        const bool inTouch = touched.contains(control);
        if (written.contains(control))
            stray.push_back(notice + " after its release");
        else if (isTouch && inTouch)
            stray.push_back(notice + " while touched");
        else if (!isTouch && !inTouch)
            stray.push_back(notice + " untouched");

        if (isTouch)
            touched[control] = false;
        else if (notice.starts_with("change ") && inTouch)
            touched[control] = true;
        else if (notice.starts_with("release ") && inTouch) {
            if (touched[control])
                written.insert(control);
            touched.erase(control);
        }
    }
    // What is left in the map was touched and not released by the end of the action.
    for (const auto& [control, changed] : touched)
        stray.push_back("unreleased " + control);
    return stray;
}

TEST(EditorHistory, EveryActionIsOneStepToUndoAndRedo)
{
    static constexpr Point kHighPassHandle{114, 205}; // At 40 Hz.
    static constexpr Point kLowPassHandle{580, 205};
    static constexpr Point kScaleHandle{52, 104};
    static constexpr Point kShiftHandle{324, 303};
    // A Shift drag of band 3's handle moves its Q, and its gain follows.
    static constexpr auto linkBand3GainAndQ = [](Session& user) {
        // Linking is done by clicks on the knobs, which are actions of their own. The log is
        // cleared afterwards so that only the notices of the drag are judged.
        user.click(knob(3, gainRow), kLink);
        user.click(knob(3, qRow), kLink);
        user.log.notices.clear();
    };
    const std::pair<std::string_view, std::function<void(Session&)>> actions[] = {
        {"a drag of a handle",
         [](Session& user) {
             user.drag(kBand3Handle, {353, 102});
         }},
        {"a drag that takes Shift midway",
         [](Session& user) {
             // With Shift the drag moves the Q, without it the frequency and the gain. Taking the
             // key midway thus brings another control into the same drag, and the host must still
             // hear whole touches and the history get a single step.
             user.press(kBand3Handle);
             user.moveTo({313, 140});
             user.moveTo({323, 130}, kWithShift);
             user.moveTo({333, 100});
             user.release({333, 100});
         }},
        {"the wheel over the HPF", [](Session& user) { user.turnWheel(kHighPassHandle, 3); }},
        {"the wheel over the LPF", [](Session& user) { user.turnWheel(kLowPassHandle, -3); }},
        {"the wheel over a band", [](Session& user) { user.turnWheel(kBand3Handle, 2); }},
        {"a Control-click on a handle", [](Session& user) { user.click(kBand3Handle, kWithControl); }},
        {"a double click on a handle", [](Session& user) { user.doubleClick(kBand3Handle); }},
        {"an Alt double click on a handle", [](Session& user) { user.doubleClick(kBand3Handle, kWithAlt); }},
        {"a drag of linked gain and Q that takes Shift midway",
         [](Session& user) {
             linkBand3GainAndQ(user);
             user.press(kBand3Handle);
             user.moveTo({313, 140});
             user.moveTo({323, 130}, kWithShift);
             user.moveTo({333, 110});
             user.moveTo({343, 100});
             user.release({343, 100});
         }},
        {"a drag of linked gain and Q with Shift from the first move",
         [](Session& user) {
             linkBand3GainAndQ(user);
             user.press(kBand3Handle);
             user.moveTo({313, 140}, kWithShift);
             user.moveTo({323, 110}, kWithShift);
             user.release({323, 110}, kWithShift);
         }},
        {"a drag of linked knobs",
         [](Session& user) {
             user.click(knob(1, gainRow), kLink);
             user.click(knob(3, gainRow), kLink);
             user.click(knob(4, gainRow), kLinkAgainst);
             user.log.notices.clear();
             user.turnKnob(knob(1, gainRow), 20);
         }},
        {"a value typed into a linked control",
         [](Session& user) {
             user.click(knob(1, gainRow), kLink);
             user.click(knob(3, gainRow), kLink);
             user.log.notices.clear();
             user.enter(valueText(3, gainRow), "4");
         }},
        {"an Alt drag of Scale",
         [](Session& user) {
             user.drag(kScaleHandle, kScaleHandle - Point{0, 60}, kWithAlt);
         }},
        {"the Alt wheel on Scale", [](Session& user) { user.turnWheel(kScaleHandle, -1, kWithAlt); }},
        {"an Alt drag of Shift",
         [](Session& user) {
             user.drag(kShiftHandle, kShiftHandle + Point{40, 0}, kWithAlt);
         }},
        {"a double click beside a knob's centre",
         [](Session& user) {
             user.doubleClick(knob(1, gainRow) + Point{10, 8});
         }},
        {"the Alt wheel on Scale's label",
         [](Session& user) {
             user.turnWheel({27, 104}, -1, kWithAlt);
         }},
        {"the Alt wheel on Shift's label",
         [](Session& user) {
             user.turnWheel({345, 299}, 1, kWithAlt);
         }},
        {"an Alt drag on Scale's label",
         [](Session& user) {
             user.drag({27, 104}, {27, 79}, kWithAlt);
         }},
        {"an Alt drag on Shift's label",
         [](Session& user) {
             user.drag({345, 299}, {345, 274}, kWithAlt);
         }},
        {"a process mode", [](Session& user) { user.choose(kModeMenu, 4); }},
        {"a stereo mode", [](Session& user) { user.choose(kStereoMenu, 2); }},
        {"the bypass switch", [](Session& user) { user.click(kBypassSwitch); }},
    };

    const app::PlugInModule module;
    for (const auto& [name, act] : actions) {
        Session user(module);
        set(user.instance, {"HPF Frequency=40", "Band3 Q=2", "Band1 Gain=-3"});
        // A step of known effect under the action. If the action left two steps, one Undo would
        // not restore the settings from before; if it left none, the first Undo would take this
        // gain away. The last Undo of the loop checks that it is still next in line.
        user.enter(valueText(2, gainRow), "5");
        const std::vector<double> before = user.settings();
        user.log.notices.clear();
        act(user);
        const std::vector<double> after = user.settings();
        EXPECT_NE(after, before) << name << " changed nothing";
        EXPECT_THAT(strayNotices(user.log.notices), IsEmpty()) << name;

        user.click(kUndoButton);
        EXPECT_THAT(user.settings(), Pointwise(SameSetting(), before)) << "Undo after " << name;
        user.click(kRedoButton);
        EXPECT_THAT(user.settings(), Pointwise(SameSetting(), after)) << "Redo after " << name;
        user.click(kUndoButton);
        user.click(kUndoButton);
        EXPECT_NEAR(user.valueOf("Band2 Gain"), 0, 0.001) << "a second Undo after " << name;
    }
}

TEST(EditorHistory, BeginsAgainWithEachProgramSlotAndLoadedState)
{
    constexpr Point kProgramMenu{679, 381};
    const app::PlugInModule module;
    const std::string bank = [&] {
        Session other(module);
        other.enter(valueText(4, gainRow), "-2");
        return other.instance.saveState();
    }();
    const std::pair<std::string_view, std::function<void(Session&)>> changes[] = {
        {"another program", [](Session& user) { user.choose(kProgramMenu, 1); }},
        {"another slot", [](Session& user) { user.choose(kABMenu, 1); }},
        {"a chunk from the host", [&](Session& user) { user.instance.loadState(bank); }},
    };
    for (const auto& [name, change] : changes) {
        Session user(module);
        // Two steps are made before the change, so that a history that reached back across it
        // would show: Undo would put band 2 back to 5 or write a value of the former program into
        // the new one.
        user.enter(valueText(2, gainRow), "5");
        user.enter(valueText(2, gainRow), "-4");
        change(user);
        const std::vector<double> changed = user.settings();
        user.click(kUndoButton);
        EXPECT_THAT(user.settings(), Pointwise(SameSetting(), changed)) << "Undo after " << name;
        user.click(kRedoButton);
        EXPECT_THAT(user.settings(), Pointwise(SameSetting(), changed)) << "Redo after " << name;

        // What is done there is undone there.
        user.enter(valueText(3, gainRow), "7");
        user.click(kUndoButton);
        EXPECT_THAT(user.settings(), Pointwise(SameSetting(), changed)) << name;
    }
}

TEST(EditorHistory, ADragThatOutlivesALoadIsTheFirstStepOfTheNewHistory)
{
    const app::PlugInModule module;
    const std::string bank = [&] {
        Session other(module);
        other.enter(valueText(2, gainRow), "-9");
        other.enter(valueText(3, gainRow), "-9");
        return other.instance.saveState();
    }();
    const std::pair<std::string_view, std::function<void(Session&)>> loads[] = {
        {"a chunk from the host", [&](Session& user) { user.instance.loadState(bank); }},
        {"slot B from the host", [](Session& user) { set(user.instance, {"A/B=1"}); }},
    };
    struct Drag {
        std::string_view name;
        std::vector<Point> linked; ///< Clicked to link before the drag.
        std::vector<Point> path;
    };
    const std::vector<Point> knobPath{knob(2, gainRow), knob(2, gainRow) - Point{0, 20},
                                      knob(2, gainRow) - Point{0, 40}};
    const Drag drags[] = {
        {"a knob", {}, knobPath},
        {"a handle", {}, {kBand3Handle, {313, 140}, {353, 102}}},
        {"a knob that another follows", {knob(2, gainRow), knob(3, gainRow)}, knobPath},
    };
    for (const auto& [loadName, load] : loads) {
        for (const auto& [dragName, linked, path] : drags) {
            const std::string name = std::string(dragName) + " across " + std::string(loadName);
            Session user(module);
            set(user.instance, {"A/B=1", "Band2 Gain=-9", "Band3 Gain=-9", "A/B=0"});
            for (const Point control : linked)
                user.click(control, kLink);
            // The load falls between two moves of one drag. What was moved before it belongs to a
            // state that is gone, so the step recorded at the release has to start from the loaded
            // values. An Undo that went back to the start of the drag would mix the old state into
            // the new one.
            user.press(path[0]);
            user.moveTo(path[1]);
            load(user);
            const std::vector<double> loaded = user.settings();
            user.moveTo(path[2]);
            user.release(path[2]);
            const std::vector<double> dragged = user.settings();
            ASSERT_NE(dragged, loaded) << name;

            user.click(kUndoButton);
            EXPECT_THAT(user.settings(), Pointwise(SameSetting(), loaded)) << "Undo after " << name;
            user.click(kRedoButton);
            EXPECT_THAT(user.settings(), Pointwise(SameSetting(), dragged)) << "Redo after " << name;
        }
    }
}

TEST(EditorHistory, AControlThatFollowsIsUndoneWithEachStepThatMovedIt)
{
    // Band 3's gain follows band 1's, outside a gesture of its own.
    const std::pair<std::string_view, std::function<void(Session&, int)>> actions[] = {
        {"a drag of linked knobs", [](Session& user, int) { user.turnKnob(knob(1, gainRow), 20); }},
        {"a value typed into a linked control",
         [](Session& user, int time) { user.enter(valueText(1, gainRow), time == 0 ? "4" : "-2"); }},
    };
    const app::PlugInModule module;
    for (const auto& [name, act] : actions) {
        Session user(module);
        user.click(knob(1, gainRow), kLink);
        user.click(knob(3, gainRow), kLink);
        // Holds the settings at the start and after each of the two actions. Undo then walks back
        // through entries 1 and 0. The typed value differs between the two rounds, as typing the
        // same one again would change nothing and leave no step to undo.
        std::vector<std::vector<double>> settings{user.settings()};
        for (const int time : {0, 1}) {
            act(user, time);
            settings.push_back(user.settings());
        }
        ASSERT_NE(settings[2], settings[1]) << name << " a second time changed nothing";

        for (int step = 1; step >= 0; --step) {
            user.click(kUndoButton);
            EXPECT_THAT(user.settings(), Pointwise(SameSetting(), settings[step]))
                << "Undo to step " << step << " after " << name;
        }
    }
}

TEST(EditorAutomation, ASlotChosenInTheEditorIsOneTouchOfItsControlAheadOfItsValues)
{
    for (const bool automatesSlots : {false, true}) {
        // The preference is stored before the module is loaded, since the module reads it then.
        // Only with the value 1 are the values of the recalled slot reported along with the slot
        // itself.
        prefer(automatesSlots ? R"("A/B Automation": 1)" : R"("A/B Automation": 0)");
        const app::PlugInModule module;
        Session user(module);
        set(user.instance, {"A/B=1", "Band2 Gain=6", "A/B=0"});
        const std::string slot = std::to_string(user.instance.findControl("A/B"));
        user.log.notices.clear();
        user.choose(kABMenu, 1);
        EXPECT_NEAR(user.valueOf("Band2 Gain"), 6, 0.001);
        EXPECT_THAT(strayNotices(user.log.notices), IsEmpty()) << automatesSlots;
        // Stops the test before the first two notices are copied from a log that may be shorter. A
        // slot alone gives exactly three: touch, change and release.
        ASSERT_GE(user.log.notices.size(), 3U) << automatesSlots;
        EXPECT_THAT(std::vector(user.log.notices.begin(), user.log.notices.begin() + 2),
                    ElementsAre("touch " + slot, "change " + slot))
            << automatesSlots;
        EXPECT_EQ(std::count(user.log.notices.begin(), user.log.notices.end(), "change " + slot), 1)
            << automatesSlots;
        EXPECT_EQ(user.log.notices.size() == 3, !automatesSlots) << "the values are heard with All only";
    }
}

TEST_F(Editor, AClickWithinTheHandsJitterMovesNoBand)
{
    const std::vector<double> settings = user.settings();
    user.drag(kBand3Handle, kBand3Handle + Point{2, -1});
    EXPECT_EQ(user.settings(), settings);
    user.doubleClick(kBand3Handle, {}, {1, 1});
    EXPECT_EQ(user.valueOf("Band3 Bypass"), 1);
    EXPECT_NEAR(user.valueOf("Band3 Frequency"), 450, 0.01);
    EXPECT_EQ(user.valueOf("Band3 Gain"), 0);

    // Six pixels are well past the jitter that is ignored, and would on their own bring 450 Hz to
    // about 488 Hz. The bound is lower, so it does not matter whether the ignored pixels count.
    // The band is bypassed by now, and its handle can still be dragged.
    user.drag(kBand3Handle, kBand3Handle + Point{6, 0});
    EXPECT_GT(user.valueOf("Band3 Frequency"), 460);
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
    // A note name with an offset in cents. With a3 at 220 Hz, a#3 is 233.08 Hz, and 50 cents less
    // is 220 * 2^(0.5/12) = 226.45 Hz.
    user.enter(frequency, "a#3-50");
    EXPECT_NEAR(user.valueOf("Band4 Frequency"), 226.45, 0.01);
    user.enter(frequency, "a3");
    EXPECT_NEAR(user.valueOf("Band4 Frequency"), 220, 0.01);

    user.click(kUndoButton);
    EXPECT_NEAR(user.valueOf("Band4 Frequency"), 226.45, 0.01);
}

TEST_F(Editor, TakesACapitalKAndADecimalComma)
{
    struct Entry {
        Row row;
        std::string_view text;
        double shown;
    };
    // A k may stand where the decimal point would, so 1K5 is 1.5 thousand. A comma counts as a
    // decimal point also with nothing before it, and a unit after the number is accepted.
    for (const auto& [row, text, shown] : {Entry{frequencyRow, "1K", 1000},
                                           {frequencyRow, "1K5", 1500},
                                           {frequencyRow, "2,5k", 2500},
                                           {frequencyRow, "2,5 kHz", 2500},
                                           {gainRow, "1,5", 1.5},
                                           {gainRow, "-4,25 dB", -4.25},
                                           {gainRow, ",5", 0.5}}) {
        user.enter(valueText(4, row), text);
        EXPECT_NEAR(user.valueOf(row == gainRow ? "Band4 Gain" : "Band4 Frequency"), shown, 0.001) << text;
    }
}

TEST_F(Editor, WithTrueQShownATypedQIsTheQThatIsThenShown)
{
    user.prefer(3, 7, 1); // "Show True Q": "Yes"
    const int q = user.instance.findControl("Band3 Q");
    const auto shownQ = [&] { return user.instance.textOf(q, user.instance.getValue(q)); };

    // The ends of each range are those of the plain Q, times the factor that the gain and the interaction
    // give. A notch has no such factor.
    struct Case {
        std::string_view gain;
        std::string_view interaction;
        std::vector<std::string_view> typed;
        bool notch = false;
    };
    // The plain Q runs from 0.10 to 50. With 18 dB and an interaction of 12 the factor is about
    // 23.48, which moves the ends to 2.35 and 1174. The first case has a gain and an interaction
    // too, but as a notch it keeps the plain ends.
    const Case cases[] = {
        {"9", "6", {"0.10", "2.00", "50.00"}, true}, {"0", "12", {"0.10", "2.00", "50.00"}},
        {"9", "0", {"0.10", "2.00", "50.00"}},       {"9", "6", {"0.20", "2.00", "97.43"}},
        {"-12", "12", {"0.91", "2.00", "452.08"}},   {"0.01", "0.5", {"0.11", "2.00", "51.46"}},
        {"18", "12", {"2.35", "30.00", "1174"}}};

    // The entry's own gesture lets AutoListen put a band-pass of another gain in the band's place, and the
    // factor is still the band's own. Without AutoListen, then with each "AutoListen Gain".
    constexpr std::string_view kAutoListenGains[] = {"Correct", "+12dB", "0dB"};
    // The empty option comes first because nothing in the loop switches AutoListen off again; any
    // later pass runs with it on.
    for (const std::optional<int> autoListenGain :
         {std::optional<int>(), std::optional(0), std::optional(1), std::optional(2)}) {
        if (autoListenGain) {
            user.prefer(3, 3, *autoListenGain);
            set(user.instance, {"AutoListen=1"});
        }
        const std::string listening =
            autoListenGain ? "AutoListen Gain " + std::string(kAutoListenGains[*autoListenGain])
                           : "no AutoListen";
        for (const Case& settings : cases) {
            set(user.instance, {"Band3 Gain=" + std::string(settings.gain),
                                "Gain/Q Interaction=" + std::string(settings.interaction),
                                settings.notch ? "Band3 Type=1" : "Band3 Type=0"});
            for (const std::string_view typed : settings.typed) {
                user.enter(valueText(3, qRow), typed);
                EXPECT_EQ(shownQ(), std::string(typed) + " Q")
                    << settings.gain << " dB, interaction " << settings.interaction
                    << (settings.notch ? ", a notch, " : ", ") << listening;
            }
        }
        // The settings are still those of the last case, 18 dB with an interaction of 12. A typed
        // 2 lies below that range and 5000 above it, so they end at 2.35 and 1174.
        for (const auto& [typed, shown] : {std::pair{"2", "2.35 Q"}, {"5000", "1174 Q"}}) {
            user.enter(valueText(3, qRow), typed);
            EXPECT_EQ(shownQ(), shown) << listening;
        }
    }
}

TEST_F(Editor, WithTrueQShownADraggedQShowsTheBandsOwnWhileAutoListenListens)
{
    user.prefer(3, 7, 1); // "Show True Q": "Yes"
    user.prefer(3, 3, 1); // "AutoListen Gain": "+12dB"
    set(user.instance, {"Band3 Gain=9", "Gain/Q Interaction=6"});
    const int q = user.instance.findControl("Band3 Q");
    const ControlValue resting = user.instance.getValue(q);
    const auto shownQ = [&] { return user.instance.textOf(q, user.instance.getValue(q)); };

    // The knob, and the handle's alternative drag, which moves a bell's Q. Whether AutoListen puts a
    // band-pass of another gain in the band's place or not, each shows the same Q in the middle and at the
    // end.
    struct Drag {
        Point from;
        Point to;
        os::MouseButton button;
    };
    for (const auto& [from, to, button] :
         {Drag{knob(3, qRow), knob(3, qRow) - Point{0, 40}, os::MouseButton::left},
          {handleAt(450, 9), handleAt(450, 9) + Point{0, -30}, os::MouseButton::right}}) {
        std::vector<std::string> midway;
        std::vector<std::vector<os::Pixel>> shownMidway;
        // The first pass, without AutoListen, is the reference for the second. The Q is put back
        // to its resting value before each, so that both drags start from the same place and can
        // be compared as texts and as pixels.
        for (const std::string_view autoListen : {"AutoListen=0", "AutoListen=1"}) {
            set(user.instance, {autoListen});
            user.instance.setValue(q, resting);
            advanceTime(kDisplayFrameMilliseconds);
            user.press(from, {}, button);
            user.moveTo(to);
            midway.push_back(shownQ());
            shownMidway.push_back(user.pixelsAround(valueText(3, qRow)));
            user.release(to, {}, button);
            EXPECT_EQ(shownQ(), midway.back()) << autoListen;
        }
        EXPECT_NE(midway[0], user.instance.textOf(q, resting)) << "the Q moves";
        EXPECT_EQ(midway[1], midway[0]);
        EXPECT_EQ(shownMidway[1], shownMidway[0]) << midway[0];
    }
}

// The system counts a double click by where the two presses lie, whatever the hand did in between.
TEST_F(Editor, APressAfterADragIsNeverTheSecondOfADoubleClick)
{
    constexpr Point kAway{0, 5};
    struct Place {
        std::string_view setting;
        Point where;
        std::string_view control;
    };
    const Place places[] = {
        {"Gain=3", {596, 99}, "Gain"},
        {"Band1 Gain=6", knob(1, gainRow), "Band1 Gain"},
        {"Band3 Gain=6", handleAt(450, 6), "Band3 Bypass"},
    };
    for (const Place& place : places) {
        Session session(module);
        set(session.instance, {place.setting});
        advanceTime(kDisplayFrameMilliseconds);
        // The mouse goes 5 pixels away, which is more than a hand's jitter, and returns to where
        // it was pressed. By place and time alone the next press would count as the second of a
        // double click, and would reset the gain or switch band 3's bypass. The settings after the
        // drag are the reference, not those set before it.
        session.press(place.where);
        session.moveTo(place.where + kAway);
        session.moveTo(place.where);
        session.release(place.where);
        const std::vector<double> dragged = session.settings();
        session.clickAgain(place.where);
        EXPECT_THAT(session.settings(), Pointwise(SameSetting(), dragged)) << place.control;
    }
}

TEST_F(Editor, ADoubleClickOnASlidersTrackIsOneStepToItsDefault)
{
    // The first click fetches the handle, before the second makes it a double click. This user allows a
    // longer pause between the two than the systems do by default, and moves the hand a little in the first.
    // At 44.1 kHz the low-pass handle lies on the output slider's first column.
    constexpr int kDoubleClickMilliseconds = 800;
    constexpr int kPauseMilliseconds = 520;
    constexpr Point kJitter{1, 1};
    setDoubleClickTime(kDoubleClickMilliseconds);
    struct Track {
        int sampleRate;
        std::optional<Point> layoutSpot;
        std::string_view setting;
        Point where;
        std::string_view control;
        double from;
        double reset;
    };
    // Each row gives the value at the start and the default that the double click has to reach.
    // Scale starts at its default of 18, so there the double click ends where it began, while the
    // single clicks further down still have to move it.
    const Track tracks[] = {
        {kHostRate, {}, "Gain=3", {596, 99}, "Gain", 3, 0},
        {kHostRate, {}, "Gain=3", {596, 209}, "Gain", 3, 0},
        {kHostRate, {}, "Scale=18", {52, 250}, "Scale", 18, 18},
        {kHostRate, {}, "Shift=120", {200, 303}, "Shift", 120, 100},
        {kHostRate, {}, "Gain/Q Interaction=3", {740, 455}, "Gain/Q Interaction", 3, 0},
        {kHostRate, kLowerLayoutSpot, "Gain=3", {596, 99}, "Gain", 3, 0},
        {kHostRate, kUpperLayoutSpot, "Gain=3", {740, 192}, "Gain", 3, 0},
        {kHostRate, kUpperLayoutSpot, "Shift=120", {740, 284}, "Shift", 120, 100},
        {44100, {}, "Gain=3", {596, 99}, "Gain", 3, 0},
    };
    for (const Track& track : tracks) {
        Session session(module, track.sampleRate);
        if (track.layoutSpot)
            session.click(*track.layoutSpot);
        set(session.instance, {track.setting});
        advanceTime(kDisplayFrameMilliseconds);
        const auto valueIs = [&](double expected, std::string_view after) {
            EXPECT_NEAR(session.valueOf(track.control), expected, 0.01)
                << after << ", " << track.control << " at (" << track.where.x << ", " << track.where.y
                << ") in a window " << session.height() << " at " << track.sampleRate << " Hz";
        };

        session.log.notices.clear();
        session.press(track.where);
        session.release(track.where + kJitter);
        advanceTime(kPauseMilliseconds);
        session.clickAgain(track.where + kJitter);
        valueIs(track.reset, "a double click");
        EXPECT_THAT(strayNotices(session.log.notices), IsEmpty()) << track.control;
        // The steps are pointers to Session's own methods, which find the history's buttons in
        // each layout. The pairs go back and forth twice, so a double click recorded as two steps
        // would stop at the value fetched by the first click.
        for (const auto& [step, expected] : {std::pair{&Session::undo, track.from},
                                             {&Session::redo, track.reset},
                                             {&Session::undo, track.from},
                                             {&Session::redo, track.reset}}) {
            (session.*step)();
            valueIs(expected, step == &Session::undo ? "Undo" : "Redo");
        }

        // Undo straight after a click takes back that click, and no more.
        session.click(track.where);
        EXPECT_GT(std::abs(session.valueOf(track.control) - track.reset), 1) << track.control << " clicked";
        session.undo();
        valueIs(track.reset, "Undo straight after a click");
        session.undo();
        valueIs(track.from, "a second Undo");

        // One click still fetches the handle, and the host hears it released once no second click can follow.
        session.log.notices.clear();
        session.click(track.where);
        EXPECT_GT(std::abs(session.valueOf(track.control) - track.from), 1) << track.control << " clicked";
        // 800 + 50 ms carry the clock past the time for a second click and one more frame. If the
        // touch were still held by then, strayNotices would report it as unreleased.
        advanceTime(kDoubleClickMilliseconds + kDisplayFrameMilliseconds);
        EXPECT_THAT(strayNotices(session.log.notices), IsEmpty()) << track.control << " clicked";
        session.undo();
        valueIs(track.from, "Undo of a click");
    }
}

TEST_F(Editor, ADragFromASlidersTrackEndsTheHostsTouchWithTheRelease)
{
    // The press fetches the handle, and the drag goes on from there.
    struct Drag {
        std::optional<Point> layoutSpot;
        Point from;
        Point to;
        std::string_view control;
    };
    const Drag drags[] = {
        {{}, {596, 209}, {596, 240}, "Gain"},
        {{}, {200, 303}, {150, 303}, "Shift"},
        {kUpperLayoutSpot, {740, 284}, {700, 284}, "Shift"},
    };
    for (const auto& [layoutSpot, from, to, control] : drags) {
        Session session(module);
        if (layoutSpot)
            session.click(*layoutSpot);
        advanceTime(kDisplayFrameMilliseconds);
        const double before = session.valueOf(control);
        const std::string where = std::string(control) + " in a window " + std::to_string(session.height());

        session.log.notices.clear();
        session.drag(from, to);
        EXPECT_THAT(strayNotices(session.log.notices), IsEmpty()) << where;
        EXPECT_GT(std::abs(session.valueOf(control) - before), 1) << where;
        // A single Undo returns to the value from before the press, so the jump to the mouse and
        // the drag that follows it are one step.
        session.undo();
        EXPECT_NEAR(session.valueOf(control), before, 0.01) << "Undo, " << where;
    }
}

TEST_F(Editor, ADoubleClickOnASlidersLabelOpensItsEntryAndLeavesTheSliderAlone)
{
    // Each label shows while the mouse is over it, beside its handle at the default value.
    struct Label {
        Point where;
        std::string_view control;
        std::string_view typed;
        double shown;
    };
    struct Layout {
        std::vector<Point> spots;
        std::vector<Label> labels;
    };
    const Layout layouts[] = {
        {{},
         {{{345, 299}, "Shift", "150", 150},
          {{632, 442}, "Gain/Q Interaction", "3", 3},
          {{27, 104}, "Scale", "24", 24},
          {{622, 164}, "Gain", "-6", -6}}},
        {{kLowerLayoutSpot}, {{{632, 437}, "Gain/Q Interaction", "3", 3}}},
        {{kUpperLayoutSpot},
         {{{632, 142}, "Gain/Q Interaction", "3", 3},
          {{699, 188}, "Gain", "-6", -6},
          {{692, 234}, "Scale", "24", 24},
          {{699, 280}, "Shift", "150", 150}}},
    };
    for (const Layout& layout : layouts) {
        Session session(module);
        for (const Point spot : layout.spots)
            session.click(spot);
        advanceTime(kDisplayFrameMilliseconds);
        // The labels lie where listed only while their controls have the default value. Each
        // control is therefore typed into once per session, and a new layout gets a new session.
        for (const auto& [where, control, typed, shown] : layout.labels) {
            session.enter(where, typed);
            EXPECT_NEAR(session.valueOf(control), shown, 0.01)
                << control << " in a window " << session.height();
        }
    }
}

TEST_F(Editor, TheTicksUnderTheInteractionSliderStandWhereItReachesTheirValues)
{
    // They mark every 3 dB from 0 to 12, and the handle at 0 covers the first one.
    constexpr int kTickRow = 448;
    constexpr int kSliderLeft = 604;
    constexpr int kSliderRight = kSliderLeft + 150;
    constexpr int kHandleWidth = 15;
    constexpr int kBelowTheLabel = 455;
    advanceTime(kDisplayFrameMilliseconds);
    const os::Surface shown = user.picture();
    const std::span<const os::Pixel> row = shown.row(kTickRow);
    std::vector<int> ticks;
    // A tick is a pixel of the row that differs from the one just left of the slider. The search
    // starts behind the 15 pixels of the handle at 0, so it finds the ticks for 3, 6, 9 and 12.
    // With 12 dB over at most 150 pixels, a pixel is worth at least 0.08 dB, and the tolerance of
    // 0.2 is about two pixels.
    for (int x = kSliderLeft + kHandleWidth; x < kSliderRight; ++x) {
        if (row[x] != row[kSliderLeft - 1])
            ticks.push_back(x);
    }
    ASSERT_EQ(ticks.size(), 4U);
    for (std::size_t tick = 0; tick < ticks.size(); ++tick) {
        user.click({ticks[tick], kBelowTheLabel});
        EXPECT_NEAR(user.valueOf("Gain/Q Interaction"), 3.0 * static_cast<double>(tick + 1), 0.2)
            << "the tick at x " << ticks[tick];
    }
}

TEST_F(Editor, ComparesSlotsAndCopiesBetweenThem)
{
    user.enter(valueText(1, gainRow), "3");
    // Menu entries are counted from 0 like the slots, so this copies the present slot into slot 2.
    // Slot 1 is left at its default, which shows next that the copy went to one slot alone.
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

// A host that writes automation records what the instance reports, and plays it back in that order into a
// new instance. Every recall and program change reports every value. The host knows nothing of programs,
// so the sound and the slots are what it can bring back.
TEST_F(Editor, AutomationAcrossSlotsAndProgramsPlaysBackToTheSameSoundAndSlots)
{
    user.enter(valueText(1, gainRow), "5");
    user.choose(kModeMenu, 2);
    user.choose(kABMenu, 1);
    user.enter(valueText(1, gainRow), "7");
    user.click(kNextProgramButton);
    user.enter(valueText(2, gainRow), "-4");
    user.choose(kABMenu, 0);
    // Slot 0 must have its own gain and mode back before the playback is worth comparing; the
    // edits in between were made in another slot and another program.
    ASSERT_NEAR(user.valueOf("Band1 Gain"), 5, 0.001);
    ASSERT_EQ(user.valueOf("Mode"), 2);

    app::Instance playback(module.type(TypeKind::realTime, 2), kHostRate);
    // The recorded values are handed over as they are and in their order, so a change of slot
    // comes before the edits made in that slot. The comparison can then be exact. The loop below
    // goes through the slots in both instances, because an edit written to the wrong slot would
    // not show in the present one.
    for (const auto& [control, value] : user.log.changes)
        playback.setValue(control, value);
    EXPECT_EQ(settingsOf(playback), settingsOf(user.instance));

    const int slots = user.instance.findControl("A/B");
    for (int slot = 0; slot < user.instance.describeControl(slots).stepCount; ++slot) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        for (app::Instance* instance : {&user.instance, &playback})
            set(*instance, {"A/B=" + std::to_string(slot)});
        EXPECT_EQ(settingsOf(playback), settingsOf(user.instance));
    }
}

/// Stores whether a recalled slot's values are automated, before the module that reads it is loaded.
struct SlotAutomation {
    explicit SlotAutomation(bool all) { prefer(all ? R"("A/B Automation": 1)" : R"("A/B Automation": 0)"); }
};

/// The host's type, and whether a recalled slot's values are automated.
class OneBypass : public testing::TestWithParam<std::tuple<std::string, bool>> {
protected:
    /// Every setting is loud, so that what is heard tells whether a bypass is on.
    static std::string loudState(int slotBBypass = 0)
    {
        // One program with a loud gain and a given bypass. The two presets and slot A have the
        // bypass off; slot B takes it from the argument. With the default of 0, whichever of them
        // is recalled has to switch a bypass off.
        const auto setting = [](int bypass) {
            return R"({"parameters": {"kGain": 0.75, "kBypass": )" + std::to_string(bypass) + "}}";
        };
        return R"({"presets": [)" + setting(0) + "," + setting(0) + R"(], "ab": [)" + setting(0) + "," +
               setting(slotBBypass) + R"(], "has48": "yes"})";
    }

    /// What is heard of `input`: itself exactly when the instance is bypassed.
    bool soundsBypassed(app::Instance& instance) const { return rendered(instance, input) == input; }

    // Initialised in this order: the preference is stored, the module is loaded and reads it, the
    // type is taken from the module, and the noise gets as many channels as the type's input has.
    // Moving a member up would break one of these steps.
    const SlotAutomation preference{std::get<1>(GetParam())};
    const app::PlugInModule module;
    const app::EffectType type = typeWithCode(module, std::get<0>(GetParam()));
    const app::AudioBuffer input = noise(channelCountOfFormat(type.info.inputFormat), 1024);
};
// Runs each test for every type with both settings of the preference. The suffix of a test's name
// tells the setting: All where the values of a recalled slot are reported too, JustAB where only
// the slot is.
INSTANTIATE_TEST_SUITE_P(, OneBypass, testing::Combine(kAllTypes, testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<std::string, bool>>& param) {
                             return std::get<0>(param.param) + (std::get<1>(param.param) ? "All" : "JustAB");
                         });

TEST_P(OneBypass, AfterEveryLoadTheEditorTheHostAndTheSoundAgree)
{
    const std::string loud = loudState();
    const std::pair<std::string_view, std::function<void(Session&)>> loads[] = {
        {"a chunk from the host", [&](Session& user) { user.instance.loadState(loud); }},
        {"slot B from the host", [](Session& user) { set(user.instance, {"A/B=1"}); }},
        {"slot B from the editor", [](Session& user) { user.choose(kABMenu, 1); }},
        {"the next program", [](Session& user) { user.click(kNextProgramButton); }},
    };
    for (const auto& [name, load] : loads) {
        Session user(type);
        user.instance.loadState(loud);
        // The switch's picture while the bypass is off, taken with the loud state loaded. After
        // the load the same pixels have to return, which shows that the open editor followed a
        // change it did not make itself.
        const auto off = user.pixelsAround(kBypassSwitch);
        user.click(kBypassSwitch);
        ASSERT_EQ(user.valueOf("Bypass"), 1) << name;
        ASSERT_NE(user.pixelsAround(kBypassSwitch), off) << name;
        ASSERT_EQ(rendered(user.instance, input), input) << name;

        load(user);
        EXPECT_EQ(user.valueOf("Bypass"), 0) << "the host's switch after " << name;
        EXPECT_EQ(user.pixelsAround(kBypassSwitch), off) << "the editor's switch after " << name;
        EXPECT_GT(largestDifference(rendered(user.instance, input), input), 0.1)
            << "the sound after " << name;
    }
}

// The host keeps no bypass of its own in a session: the state is where it lives. So whichever way it was
// switched, it is the one that is saved, reopened and played back from the host's automation.
TEST_P(OneBypass, HoweverItIsSwitchedTheHostTheEditorTheSoundAndTheSessionAgree)
{
    const std::string loud = loudState(1);
    // A host records its own moves in the automation, as well as those that it is told of.
    const auto hostMoves = [](Session& user, std::string_view control, int natural) {
        set(user.instance, {std::string(control) + "=" + std::to_string(natural)});
        const int index = user.instance.findControl(control);
        // The log holds what the instance reports, and the host's own moves are added by hand
        // here. The value is read back from the instance, so it is recorded in the host's scale
        // and not as the natural number.
        user.log.changes.emplace_back(index, user.instance.getValue(index));
    };
    const std::pair<std::string_view, std::function<void(Session&)>> switches[] = {
        {"control 1", [&](Session& user) { hostMoves(user, "Bypass", 1); }},
        {"the editor's switch", [](Session& user) { user.click(kBypassSwitch); }},
        {"a bypassed slot from the host", [&](Session& user) { hostMoves(user, "A/B", 1); }},
        {"a bypassed slot from the editor", [](Session& user) { user.choose(kABMenu, 1); }},
    };
    for (const auto& [name, switchOn] : switches) {
        SCOPED_TRACE(name);
        Session user(type);
        user.instance.loadState(loud);
        const auto off = user.pixelsAround(kBypassSwitch);
        // Asks three witnesses about one bypass: the control's value, the look of the switch and
        // the sound. The picture only has to differ from the one taken with the bypass off, so no
        // picture of the switched state is needed.
        const auto expectOneBypass = [&](Session& session, bool on, std::string_view where) {
            EXPECT_EQ(session.valueOf("Bypass"), on ? 1 : 0) << "the host's switch " << where;
            EXPECT_EQ(session.pixelsAround(kBypassSwitch) != off, on) << "the editor's switch " << where;
            EXPECT_EQ(soundsBypassed(session.instance), on) << "the sound " << where;
        };
        const auto expectSavedBypass = [&](app::Instance& instance, bool on, std::string_view where) {
            app::Instance reopened(type, kHostRate);
            reopened.loadState(instance.saveState());
            EXPECT_EQ(naturalOf(reopened, "Bypass"), on ? 1 : 0) << "the host's switch " << where;
            EXPECT_EQ(soundsBypassed(reopened), on) << "the sound " << where;
        };

        switchOn(user);
        expectOneBypass(user, true, "when switched on");
        Session reopened(type);
        reopened.instance.loadState(user.instance.saveState());
        expectOneBypass(reopened, true, "reopened with the editor open");
        expectSavedBypass(user.instance, true, "reopened with no editor");

        app::Instance playback(type, kHostRate);
        // The playback starts from the same state as the session did. The recorded moves then have
        // to be enough to switch the bypass on without an editor.
        playback.loadState(loud);
        for (const auto& [control, value] : user.log.changes)
            playback.setValue(control, value);
        EXPECT_TRUE(soundsBypassed(playback)) << "the sound of the automation";
        expectSavedBypass(playback, true, "saved after the automation");

        set(user.instance, {"Bypass=0"});
        expectOneBypass(user, false, "switched off by control 1");
        expectSavedBypass(user.instance, false, "saved after control 1 switched it off");
    }
}

TEST_F(Editor, LinkedControlsMoveTogetherOrAgainstEachOther)
{
    const auto expectGains = [&](double first, double second, double third) {
        EXPECT_NEAR(user.valueOf("Band1 Gain"), first, 0.01);
        EXPECT_NEAR(user.valueOf("Band2 Gain"), second, 0.01);
        EXPECT_NEAR(user.valueOf("Band3 Gain"), third, 0.01);
    };
    // The gain of 16 is chosen so that band 2 meets the end of its range: 3.6 more would be 19.6,
    // and it stops at 18. The next turn takes 7.2 from 18 and gives 10.8, so the part beyond the
    // end is not remembered.
    user.enter(valueText(2, gainRow), "16");
    user.click(knob(1, gainRow), kLink);
    user.click(valueText(2, gainRow), kLink);
    user.click(kBand3Handle, kLinkAgainst);

    user.turnKnob(knob(1, gainRow), 20);
    expectGains(3.6, 18, -3.6);

    // The links belong to the instance and not to the editor, so they hold when the editor is
    // opened anew. Turning band 3 up by 7.2 dB moves the two others down by as much, since it is
    // the one that runs against them.
    user.open();
    user.turnKnob(knob(3, gainRow), 40);
    expectGains(-3.6, 10.8, 3.6);

    // The same click again frees a control, and the other one changes its group.
    user.click(knob(2, gainRow), kLink);
    user.click(knob(3, gainRow), kLink);
    user.turnKnob(knob(1, gainRow), 20);
    expectGains(0, 10.8, 7.2);

    // A typed value moves them as far.
    user.enter(valueText(3, gainRow), "3.2");
    expectGains(-4, 10.8, 3.2);
}

TEST_F(Editor, ASavedBankBringsTheSoundAndTheLookToAnotherInstance)
{
    const std::filesystem::path file = scratchFolder() / "mix.tlx";
    user.enter(valueText(5, gainRow), "7");
    user.click(kAnalyserSwitch);
    user.click(kLowerLayoutSpot);
    advanceTime(kDisplayFrameMilliseconds);
    // The file to be chosen is settled before the click, because the click opens the dialog that
    // needs the answer.
    chooseInFileDialog(file);
    user.click(kSaveButton);

    Session other(module);
    chooseInFileDialog(file);
    other.click(kLoadButton);
    EXPECT_NEAR(other.decibelsAt(8010), 7, 0.1);
    EXPECT_EQ(other.height(), 472);
    EXPECT_EQ(other.pixelsAround(kAnalyserSwitch), user.pixelsAround(kAnalyserSwitch));
}

TEST_F(Editor, TheAnalysersScaleFallsFromZeroWithoutAMinusSign)
{
    // The first character of the analyser's labels at the graph's left edge, where a minus sign stands.
    constexpr os::Rect kTopLabelsSign{67, 42, 70, 51};
    constexpr os::Rect kNextLabelsSign{67, 77, 70, 86};
    const auto signPixels = [&](os::Rect area) {
        constexpr int kLabelRed = 87;
        constexpr int kLabelBlue = 166;
        const std::vector<os::Pixel> pixels = user.pixelsIn(area);
        // Red is taken from bits 16 to 23 and blue from bits 0 to 7, each with a tolerance of less
        // than 4, and the number of matches in the 3 by 9 pixel area is returned. The label below
        // has its minus sign there and gives 3 pixels, which shows that the method finds a sign
        // before the top label is expected to have none.
        return std::count_if(pixels.begin(), pixels.end(), [](os::Pixel pixel) {
            return std::abs(static_cast<int>(pixel >> 16 & 0xff) - kLabelRed) < 4 &&
                   std::abs(static_cast<int>(pixel & 0xff) - kLabelBlue) < 4;
        });
    };
    user.click(kAnalyserSwitch);
    EXPECT_EQ(signPixels(kNextLabelsSign), 3) << "-16dB";
    EXPECT_EQ(signPixels(kTopLabelsSign), 0) << "0dB";
}

TEST_F(Editor, APreferenceTakesEffectAtOnceAndIsKept)
{
    const auto precise = user.pixelsAround(valueText(6, frequencyRow));
    user.prefer(3, 0, 1); // "Number format": "Simple"
    const auto simple = user.pixelsAround(valueText(6, frequencyRow));
    EXPECT_NE(simple, precise);
    // A second session of the same module shows the simple format at once, so the preference is
    // kept outside the instance in which it was chosen.
    EXPECT_EQ(Session(module).pixelsAround(valueText(6, frequencyRow)), simple);

    set(user.instance, {"Mode=4"});
    user.prefer(1, 6, 0); // "FFT IR Len": "2k"
    advanceTime(200);
    user.instance.latency(); // A real-time type answers one request late.
    EXPECT_EQ(user.instance.latency(), 1024);
}

TEST(EditorPreferences, AnIndexOutsideTheOptionsIsShownAndUsedAsTheDefault)
{
    constexpr os::Rect kMeter = os::Rect::at({644, 40}, {95, 245});
    // The third row of the settings page. The strip starts at (229, 279) and is 280 pixels wide,
    // the room of four options at 70 pixels each, so the picture shows which of them is marked.
    constexpr os::Rect kMeterScaleRow =
        os::Rect::at(kSettingsPanel + Point{150, 33 + 10 + 24 * 2}, {280, 20});
    struct Look {
        std::vector<os::Pixel> meter;
        std::vector<os::Pixel> panelRow;
    };
    // The preference is stored before the module is loaded, and each call loads the module afresh.
    // A module kept from the call before could still use the value that it had read.
    const auto look = [&](std::string_view stored) {
        prefer(stored);
        const app::PlugInModule module;
        Session user(module);
        std::vector<os::Pixel> meter = user.pixelsIn(kMeter);
        user.click(kSetupButton);
        return Look{std::move(meter), user.pixelsIn(kMeterScaleRow)};
    };
    // These two looks have to differ in the meter and in the row of options. Otherwise the
    // comparisons below would hold whatever the editor made of the stored number.
    const Look fullScale = look(R"("Meter Scale": 0)");
    const Look k20 = look(R"("Meter Scale": 3)");
    EXPECT_TRUE(k20.meter != fullScale.meter && k20.panelRow != fullScale.panelRow);
    for (const char* stored : {R"("Meter Scale": 7)", R"("Meter Scale": -1)"}) {
        const Look shown = look(stored);
        EXPECT_TRUE(shown.meter == fullScale.meter) << stored << ": the meter's scale";
        EXPECT_TRUE(shown.panelRow == fullScale.panelRow) << stored << ": the panel's choice";
    }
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
        // The last pixel is the lower right corner. It would still be plain opaque black if the
        // window had grown and the editor had not painted all of the new area.
        EXPECT_NE(user.picture().pixels().back(), os::kOpaque) << "the editor stops short of the corner";
    }

    // The knobs lie 301 pixels higher here. A click that is released elsewhere chooses no layout.
    user.turnKnob(knob(6, gainRow) - Point{0, 301}, -20);
    EXPECT_NEAR(user.valueOf("Band6 Gain"), -3.6, 0.01);
    user.drag(kLowerLayoutSpot, {400, 200});
    advanceTime(kDisplayFrameMilliseconds);
    EXPECT_EQ(user.height(), 329);

    // This instance never has an editor. The size asked for it has to come from the saved state,
    // which therefore carries the layout.
    app::Instance closed(module.type(TypeKind::realTime, 2), kHostRate);
    closed.loadState(user.instance.saveState());
    EXPECT_EQ(app::editorSize(closed), (os::Size{760, 329}));
}

TEST_F(Editor, TwoInstancesKeepApartAndOneOutlivesTheOther)
{
    {
        Session other(module);
        other.click(kLowerLayoutSpot);
        // The layout chosen by the click comes with the next frame, so the knob is still at its
        // place in the full layout. A notch is 4% of 36 dB, or 1.44 dB. One notch down here and
        // two up in the other instance show whether either reaches the wrong one.
        other.turnWheel(knob(1, gainRow), -1);
        user.turnWheel(knob(1, gainRow), 2);
        advanceTime(kDisplayFrameMilliseconds);
        EXPECT_NEAR(other.valueOf("Band1 Gain"), -1.44, 0.01);
        EXPECT_EQ(other.height(), 472);
    }
    EXPECT_EQ(user.height(), 630);

    // The other session is gone, and the remaining one closes its editor and opens a new one. One
    // more notch takes the gain from 2.88 to 4.32.
    user.open();
    user.turnWheel(knob(1, gainRow), 1);
    EXPECT_NEAR(user.valueOf("Band1 Gain"), 4.32, 0.01);
}

TEST(EditorDeathTest, AHostThatExitsWithAnEditorOpenEndsCleanly)
{
    // In this style the test program is started again for the statement, so the child does not
    // inherit the state of windows and threads that earlier tests left in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openAndExit = [] {
        const app::PlugInModule module;
        const Session user(module);
        // std::exit destroys static objects but not local ones, so the editor, the instance and
        // the module are still open when the process ends. An exit code other than 0 or a crash
        // during that end fails the test.
        std::exit(0);
    };
    EXPECT_EXIT(openAndExit(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tonalith::test
