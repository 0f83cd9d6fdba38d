/*
 * Drives the equaliser graph through the real editor window with simulated mouse input, and checks
 * the parameters, the gestures sent to the host and the pixels drawn. The fixture sets known
 * parameters and preferences, and turns graph coordinates into window ones. A typical test finds a
 * handle from the current parameters, acts on it, and lists what changed. Since the editor follows
 * parameters and preferences on idle(), tests call it, or look(), between a change and the next
 * step.
 */
#include "editor/equaliser/graph/EQGraph.h"
#include "core/SettingsStore.h"
#include "editor/equaliser/graph/GraphReadouts.h"
#include "platform/os/Input.h"
#include "tests/editor/equaliser/PlugEdRig.h"
#include "tests/support/RandomSignal.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>

namespace tonalith::test {
namespace {

using os::MouseButton;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kWidth = 525;
constexpr int kHeight = 249;
// Rows double as handle numbers. The numbers between these hold the bands, so handle 3 belongs to
// band 3.
constexpr int kRowHPF = 0, kRowLPF = 7, kRowHPF2 = 8;

class Graph : public PlugEdRig {
protected:
    Graph()
    {
        set(kHPFFrequency, 40);
        set(kLPFFrequency, 4000);
        // The expected wheel steps and the hidden pointer during a drag rest on these two
        // preferences.
        prefer("MouseWheel Sensitivity", 1);
        prefer("Hide Mouse", 1);
        idle();
    }

    EQGraph& graph() const { return control<EQGraph>(kGUIEQGraph); }
    os::Point at(CPoint point) const { return inWindow(graph(), graph().getViewSize().topLeft() + point); }

    /// Where a handle is while the whole axis is in view, moved by `offset`.
    os::Point handleOf(int row, CPoint offset = {}) const
    {
        // The position is worked out from the parameters as they are now, so call this after
        // setting them. Both arguments of a drag are evaluated before it starts, which makes the
        // end an offset from the original place. On a zoomed axis the result would be wrong.
        const GraphBands bands = readGraphBands(core);
        const GraphHandles handles(bands, {kWidth, core.getSampleRate()},
                                   {kHeight, fitDbRange(shown(kScale), bands)});
        return at(CPoint{static_cast<int>(handles[row].x), static_cast<int>(handles[row].y)} + offset);
    }

    /// The parameters that an action changes, with how far it moves them.
    template <typename Action>
    std::vector<std::pair<int, float>> changesBy(Action action)
    {
        ParameterValues before;
        for (int index = 0; index < kNumParams; ++index)
            before[index] = core.getParameter(index);
        // Clearing here means that hostGestures afterwards holds just what this action caused, and
        // tests read it straight after the call.
        hostGestures.clear();
        action();

        std::vector<std::pair<int, float>> changes;
        // Walking by index fixes the order of the result, so expectations list parameters in index
        // order, not in the order they moved.
        for (int index = 0; index < kNumParams; ++index) {
            if (const float change = core.getParameter(index) - before[index]; std::abs(change) > 1e-6f)
                changes.emplace_back(index, change);
        }
        return changes;
    }

    // `by` is in the normalised units of getParameter, not in the units shown to the user.
    static auto moved(int parameter, double by)
    {
        return testing::Pair(parameter, testing::FloatNear(static_cast<float>(by), 2e-4f));
    }

    // Every begun edit must have been ended, parameter by parameter, or the host would go on
    // treating the control as held. Clearing hostGestures in the middle of a drag would upset this
    // count.
    void expectAtRest()
    {
        for (int index = 0; index < kNumParams; ++index) {
            EXPECT_EQ(
                std::count(hostGestures.begin(), hostGestures.end(), Gesture{audioMasterBeginEdit, index}),
                std::count(hostGestures.begin(), hostGestures.end(), Gesture{audioMasterEndEdit, index}));
        }
        EXPECT_TRUE(os::isPointerVisible());
    }

    void playNoise()
    {
        std::vector<double> left = randomSignal(8192, 1);
        std::vector<double> right = randomSignal(8192, 2);
        // The same buffers serve as input and output, so the noise is overwritten.
        const std::array channels{left.data(), right.data()};
        core.processDoubleReplacing(channels.data(), channels.data(), 8192);
    }

    /// The graph's pixels after a display frame.
    std::vector<os::Pixel> look()
    {
        // Lets the editor take up pending changes before the picture is taken.
        idle();
        const os::Surface window = picture();
        const os::Point corner = at({});
        std::vector<os::Pixel> pixels;
        // The window is wider than the graph, so the rows are copied one at a time. The result is
        // indexed as y * kWidth + x.
        for (int y = 0; y < kHeight; ++y)
            pixels.insert(pixels.end(), &window.row(corner.y + y)[corner.x],
                          &window.row(corner.y + y)[corner.x + kWidth]);
        return pixels;
    }
};

TEST_F(Graph, ADraggedHandleFollowsTheMouseWhateverTheScale)
{
    for (const float scale : {18.0f, -12.0f}) {
        set(kBand3Gain, 0);
        set(kBand3Frequency, 450);
        set(kScale, scale);
        idle();
        hostGestures.clear();
        // The press is 4 pixels right of the handle's centre and 3 below it, and the handle must
        // not jump to the mouse. The drag of 83 pixels is a third of the height: at a scale of 18
        // that is a third of 36 dB, so 12 dB. The 52 pixels across are about an octave.
        drag(handleOf(3, {4, 3}), handleOf(3, {4 + 52, 3 - 83}));
        EXPECT_NEAR(shown(kBand3Frequency), 900, 10);
        EXPECT_NEAR(shown(kBand3Gain), std::abs(scale) * 2 / 3, 1e-3);
        // Both edits open before either closes, so the host sees them as overlapping.
        EXPECT_THAT(hostGestures, ElementsAre(Gesture{audioMasterBeginEdit, kBand3Frequency},
                                              Gesture{audioMasterBeginEdit, kBand3Gain},
                                              Gesture{audioMasterEndEdit, kBand3Frequency},
                                              Gesture{audioMasterEndEdit, kBand3Gain}));
    }

    // At scale 0 the vertical movement must leave the gain exactly alone, while the frequency goes
    // up another octave.
    const float share = core.getParameter(kBand3Gain);
    set(kScale, 0);
    idle();
    drag(handleOf(3), handleOf(3, {52, 40}));
    EXPECT_NEAR(shown(kBand3Frequency), 1800, 50);
    EXPECT_EQ(core.getParameter(kBand3Gain), share);
}

TEST_F(Graph, APressTakesTheHandleDrawnOnTopAtEachPixelWhereTwoOverlap)
{
    // Bells at 0 dB draw no curve, so a picture without one of them shows what the other draws. Band 4 is
    // drawn over band 3, a few pixels to its right, whichever part of the axis is in view. Away, they wait
    // at the right edge.
    constexpr float kLowerHz = 2000, kUpperHz = 2080, kAwayHz = 20000;
    // The last quarter is left out of the comparison, since the handles that wait there would
    // count as differences.
    constexpr int kLeftOfAway = kWidth * 3 / 4;
    const os::Point kNoHandleThere = at({kWidth / 2, 20});
    const auto place = [&](float band3Hz, float band4Hz) {
        set(kBand3Frequency, band3Hz);
        set(kBand4Frequency, band4Hz);
        // The pointer is parked on an empty spot, so that no picture differs from another through
        // what the mouse touches.
        moveTo(kNoHandleThere);
        return look();
    };
    prefer("Graph Scrollbar", 1);

    for (const bool graphLayout : {false, true}) {
        if (graphLayout) {
            // This click switches the layout, and the frame height below confirms that it did.
            click({735, 19});
            idle();
            ASSERT_EQ(editor.getFrame()->getHeight(), 472);
        }
        for (const bool zoomed : {false, true}) {
            if (zoomed)
                drag(at({5, 245}), at({kWidth / 2, 245})); // The upper half of the range.
            // A pixel that differs from this picture belongs to the one handle that was moved in.
            // The last call puts both in place for the presses.
            const std::vector<os::Pixel> neither = place(kAwayHz, kAwayHz);
            const std::vector<os::Pixel> lower = place(kLowerHz, kAwayHz);
            const std::vector<os::Pixel> upper = place(kAwayHz, kUpperHz);
            place(kLowerHz, kUpperHz);

            int drawn = 0;
            std::vector<std::string> wrong;
            for (int pixel = 0; pixel < kWidth * kHeight; ++pixel) {
                // Band 4 wins wherever it draws, band 3 takes what is left of its own shape, and
                // pixels that neither touches are skipped.
                const bool onUpper = upper[pixel] != neither[pixel];
                if (pixel % kWidth >= kLeftOfAway || (!onUpper && lower[pixel] == neither[pixel]))
                    continue;
                ++drawn;
                const CPoint local{pixel % kWidth, pixel / kWidth};
                moveTo(kNoHandleThere);
                // Press and release fall on the same pixel, so the handles stay put for the next
                // one; the frequencies are checked at the end.
                press(at(local));
                if (const int taken = graph().getSelectedHandle(); taken != (onUpper ? 4 : 3))
                    wrong.push_back(std::to_string(local.x) + ", " + std::to_string(local.y) + " took " +
                                    std::to_string(taken));
                release(at(local));
            }
            // Without this, identical pictures would leave nothing to test and the list of errors
            // would be empty for the wrong reason.
            EXPECT_GT(drawn, 200);
            EXPECT_THAT(wrong, IsEmpty())
                << wrong.size() << " of " << drawn << " pixels" << (graphLayout ? ", graph layout" : "")
                << (zoomed ? ", zoomed" : "");
        }
    }
    EXPECT_NEAR(shown(kBand3Frequency), kLowerHz, 0.1);
    EXPECT_NEAR(shown(kBand4Frequency), kUpperHz, 0.1);
}

TEST_F(Graph, EachGestureMovesItsOwnParameters)
{
    const auto dragged = [&](int row, CPoint by, os::Modifiers keys, MouseButton button = MouseButton::left) {
        // Earlier gestures have moved handles, so the editor catches up first and handleOf then
        // looks up the new place.
        idle();
        return changesBy([&] { drag(handleOf(row), handleOf(row, by), keys, button); });
    };
    const auto turned = [&](int row, os::Modifiers keys = {}) {
        idle();
        return changesBy([&] { turnWheel(handleOf(row), 1, keys); });
    };
    // The share of a parameter's range that one vertical pixel, or one wheel notch, is worth:
    // about 0.006. Twenty pixels make 0.12.
    constexpr double kStep = 1.5 / kHeight;

    // With Alt the two directions are separate parameters: 35 pixels across are 0.1 of Q, and 20
    // up go to the shift.
    EXPECT_THAT(dragged(1, {35, -20}, kWithAlt),
                ElementsAre(moved(kBand1Q, 0.1), moved(kBand1Shift, 20 * kStep)));
    // With Shift both directions add up in Q, giving about 0.22.
    EXPECT_THAT(dragged(4, {35, -20}, kWithShift), ElementsAre(moved(kBand4Q, 0.1 + 20 * kStep)));
    // The right button changes the order by the vertical distance only; the 35 pixels across have
    // no effect.
    EXPECT_THAT(dragged(kRowHPF, {35, -20}, {}, MouseButton::right),
                ElementsAre(moved(kHPFOrder, 20 * kStep)));
    EXPECT_THAT(dragged(kRowLPF, {0, -20}, {}), testing::Contains(moved(kLPFResonance, 20.0 / kHeight)));
    EXPECT_THAT(turned(3), ElementsAre(moved(kBand3Q, -kStep)));
    // Shift makes a wheel notch ten times finer.
    EXPECT_THAT(turned(3, kWithShift), ElementsAre(moved(kBand3Q, -kStep / 10)));
    EXPECT_THAT(turned(kRowHPF2), IsEmpty());
    // Checks the turn over the second high-pass just above: not even an empty edit may reach the
    // host.
    EXPECT_THAT(hostGestures, IsEmpty());

    // Reverses the direction of Q for the wheel and for the Alt drag alike.
    prefer("Inverted Q", 1);
    EXPECT_THAT(turned(3), ElementsAre(moved(kBand3Q, kStep)));
    EXPECT_THAT(turned(kRowLPF), ElementsAre(moved(kLPFFrequency, kStep)));
    EXPECT_THAT(dragged(3, {35, 0}, kWithAlt), ElementsAre(moved(kBand3Q, -0.1)));

    // With this set to 1, a drag from where the handle would be moves nothing.
    prefer("Graph Handles", 1);
    EXPECT_THAT(dragged(3, {35, 20}, {}), IsEmpty());
}

TEST_F(Graph, AChangeOfQIsOneGesture)
{
    const std::function<void()> gestures[] = {[&] {
                                                  drag(handleOf(3), handleOf(3, {35, -20}), kWithAlt);
                                              },
                                              [&] { turnWheel(handleOf(3), 1); }};
    for (const auto& gesture : gestures) {
        EXPECT_THAT(changesBy(gesture), testing::SizeIs(1));
        EXPECT_THAT(hostGestures, ElementsAre(Gesture{audioMasterBeginEdit, kBand3Q},
                                              Gesture{audioMasterEndEdit, kBand3Q}));
        // One undo must use up the whole history, so neither gesture may have left a second step.
        core.undo();
        EXPECT_FALSE(core.canUndo());
    }
}

TEST_F(Graph, ClicksSwitchOrResetABandInOneTouchAndOneStep)
{
    const os::Modifiers controlShift{.shift = true, .control = true};
    EXPECT_THAT(changesBy([&] { click(handleOf(2), kWithControl); }), ElementsAre(moved(kBand2Bypass, 1)));
    // The last band and the high-pass are tried: the band moves on to another type, and the
    // high-pass has nothing to switch.
    EXPECT_THAT(changesBy([&] { click(handleOf(6), controlShift); }), ElementsAre(moved(kBand6Type, 1)));
    EXPECT_THAT(changesBy([&] { click(handleOf(kRowHPF), controlShift); }), IsEmpty());

    set(kHPFResonance, 2);
    set(kHPFOrder, 12);
    idle();
    hostGestures.clear();
    // Control and Alt together reset the row. Three parameters change, yet the single undo below
    // must bring all of them back.
    click(handleOf(kRowHPF), {.control = true, .alt = true});
    for (const int parameter : {kHPFFrequency, kHPFResonance, kHPFOrder})
        EXPECT_EQ(core.getParameter(parameter), core.getParameterDefault(parameter));
    EXPECT_THAT(hostGestures, ElementsAre(Gesture{audioMasterBeginEdit, kHPFFrequency},
                                          Gesture{audioMasterBeginEdit, kHPFResonance},
                                          Gesture{audioMasterBeginEdit, kHPFOrder},
                                          Gesture{audioMasterEndEdit, kHPFFrequency},
                                          Gesture{audioMasterEndEdit, kHPFResonance},
                                          Gesture{audioMasterEndEdit, kHPFOrder}));
    core.undo();
    EXPECT_NEAR(shown(kHPFResonance), 2, 1e-4);
    EXPECT_EQ(shown(kHPFOrder), 12);

    // Band 2 is still bypassed from the first click of this test, so the double click has
    // something to switch back.
    doubleClick(handleOf(2));
    EXPECT_EQ(shown(kBand2Bypass), 0);
}

TEST_F(Graph, ShiftLocksTheFrequencyForTheRestOfADragAndTheWheelIsIgnored)
{
    const os::Point start = handleOf(3);
    const auto from = [&](int dx, int dy) { return os::Point{start.x + dx, start.y + dy}; };
    press(start);
    // The wheel turns during the drag must do nothing. Shift is held for one move only, yet the
    // frequency stays locked after it is let go. Gain follows the net distance, so the detour 60
    // pixels down leaves no trace and 83 pixels up give 83 / 249, a third.
    EXPECT_THAT(changesBy([&] {
                    turnWheel(start, 1);
                    moveTo(from(100, 60), kWithShift);
                    turnWheel(from(100, 60), 1, kWithShift);
                    moveTo(from(120, 0));
                    moveTo(from(150, -83));
                }),
                ElementsAre(moved(kBand3Gain, 1.0 / 3)));
    EXPECT_EQ(graph().getSelectedHandle(), 3);
    release(from(150, -83));
    EXPECT_EQ(graph().getSelectedHandle(), kNoHandle);
}

TEST_F(Graph, ListeningToABandKeepsItsGain)
{
    prefer("AutoListen Gain", 1);
    set(kAutoListenMode, 1);
    set(kBand3Gain, -4);
    idle();
    click(handleOf(3));
    // Shows that the click did start something; an unchanged gain would otherwise prove little.
    EXPECT_FALSE(hostGestures.empty());
    EXPECT_NEAR(shown(kBand3Gain), -4, 1e-4);
}

TEST_F(Graph, ADragThatIsCutShortEndsItsGesturesAndShowsThePointer)
{
    // Closing the editor must come last, because the loop still needs the graph to find the handle
    // at the start of each round.
    const std::function<void()> interruptions[] = {[] { os::setMouseCapture(nullptr); },
                                                   [&] { editor.close(); }};
    for (const auto& interrupt : interruptions) {
        const os::Point start = handleOf(3);
        hostGestures.clear();
        press(start);
        EXPECT_FALSE(os::isPointerVisible());
        interrupt();
        // Two begins from the press, for frequency and gain, and two ends from the interruption.
        EXPECT_EQ(hostGestures.size(), 4U);
        expectAtRest();
        // The button is still down here, but the drag is over, so a move may not reach any
        // parameter.
        EXPECT_THAT(changesBy([&] { moveTo({start.x + 30, start.y + 30}); }), IsEmpty());
        release(start);
    }
}

TEST_F(Graph, TheBarZoomsSoThatHandlesMoveInFinerSteps)
{
    const auto zoomToUpperHalf = [&] { drag(at({5, 245}), at({kWidth / 2, 245})); };
    prefer("Graph Scrollbar", 0);
    // With the scrollbar turned off, the same drag along the bottom edge must leave the picture as
    // it was.
    const std::vector<os::Pixel> whole = look();
    zoomToUpperHalf();
    EXPECT_TRUE(look() == whole);

    prefer("Graph Scrollbar", 1);
    zoomToUpperHalf(); // From 660 Hz, which puts 2 kHz at x = 166.
    // Half the range now fills the width, so an octave takes 104 pixels instead of 52. The row 124
    // is the middle, where a band at 0 dB has its handle.
    drag(at({166, 124}), at({166 + 104, 124}));
    EXPECT_NEAR(shown(kBand4Frequency), 4000, 40);
    expectAtRest();
}

TEST_F(Graph, ABandIsDrawnInItsColourUnderTheWhiteTotal)
{
    set(kBand4Gain, 12);
    // 12 dB lie 83 pixels, a third of the height, above the middle row 124.
    const CPoint peak{345, 41};
    const auto colourAt = [&](CPoint point) { return colourOf(look()[point.y * kWidth + point.x]); };
    EXPECT_EQ(colourAt(peak), (Rgb{0, 255, 0}));

    prefer("Graph Handles", 1);
    // Without the handle the total is on top, and its high blue value tells white from the band's
    // pure green.
    EXPECT_GT(colourAt(peak).blue, 240);
    // Three pixels to the side and 20 below the curve, the band's tint must add green but no red,
    // compared with the same distance above it.
    const Rgb under = colourAt(peak + CPoint{3, 20});
    const Rgb above = colourAt(peak + CPoint{3, -20});
    EXPECT_GT(under.green, above.green + 40);
    EXPECT_LE(under.red, above.red);
}

TEST_F(Graph, LabelsStandOutFromTheTotalAndFromAnOpaqueSpectrum)
{
    prefer("Analyser Opacity", 0);
    playNoise();
    click(placeOf(kGUIAnalyser));
    const std::vector<os::Pixel> pixels = look();

    for (const CPoint start : {CPoint{kWidth - 18, kHeight / 2}, CPoint{3, kHeight - 8}}) { // "0dB" and "20"
        const auto first = pixels.begin() + start.y * kWidth + start.x;
        // Ten neighbouring pixels in one row cross part of a label, so its light strokes and
        // darker surroundings should both be among them.
        const auto [darkest, lightest] = std::minmax_element(first, first + 10);
        EXPECT_GT(colourOf(*lightest).red - colourOf(*darkest).red, 180) << start.x;
    }
}

TEST_F(Graph, EveryDisplayOptionGivesAPictureOfItsOwn)
{
    prefer("Analyser Decay", 0);
    set(kBand4Gain, 12);
    playNoise();
    click(placeOf(kGUIAnalyser));
    // The mouse rests over the graph so that the options for the readouts have something to show.
    moveTo(at({200, 30}));

    for (const GraphOption& option : kGraphOptions) {
        // This option turns the direction of a gesture and has no picture of its own to compare.
        if (option.preference == kOptionInvertedQ.preference)
            continue;
        const int usual = settingsStore().getPreference(option.preference);
        std::vector<std::vector<os::Pixel>> seen;
        for (int index = option.mask(); index >= 0; --index) {
            prefer(option.preference, index);
            if (settingsStore().getPreference(option.preference) != index)
                continue; // No option of this preference: the default stands for it.
            std::vector<os::Pixel> pixels = look();
            // Compared with every earlier picture of the same preference, not only the one before.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), pixels), 0) << option.preference << ' ' << index;
            seen.push_back(std::move(pixels));
        }
        // Put back so that the next preference is tried from the usual settings.
        prefer(option.preference, usual);
    }
}

TEST_F(Graph, ReadoutsSayWhatLiesUnderTheMouse)
{
    FrequencyAxis axis(kWidth, 44100);
    // Puts 2000 Hz at x = 0, where band 4 has its centre, so the curve there reads the full -7.5
    // dB.
    axis.moveLeftEdge(2000);
    set(kBand4Gain, -7.5f);
    ResponseCurves curves;
    curves.update(readGraphBands(core), axis);
    AnalyserView analyser(axis);
    analyser.update(core, axis, kOptionAnalyserDepth.pack(3));

    // The readout spans 48 dB over the height, so y = 83 of 249 is a third of the way down, or -16
    // dB. No sound has been played, so both analyser channels sit at the bottom, -48 dB.
    const GraphReadouts both = readoutsAt({0, 83}, axis, kHeight, &curves, &analyser);
    EXPECT_EQ(both.cursor, "Cursor: 2000.0Hz, -16dB");
    EXPECT_EQ(both.analyser, "Analyser: -48dB, -48dB");
    EXPECT_EQ(both.graph, "Graph: -7.50 dB");
    EXPECT_EQ(readoutsAt({0, 1}, axis, kHeight, &curves, &analyser).cursor, "Cursor: 2000.0Hz, 0dB");
    // The level under the cursor is measured on the analyser's scale, so without an analyser only
    // the frequency is given.
    EXPECT_EQ(readoutsAt({0, 83}, axis, kHeight, &curves, nullptr).cursor, "Cursor: 2000.0Hz");
    // The valid columns are 0 to kWidth - 1, and these are the first ones outside on either side.
    for (const int outside : {-1, kWidth})
        EXPECT_EQ(readoutsAt({outside, 83}, axis, kHeight, &curves, &analyser).cursor, "");
}

TEST_F(Graph, SurvivesAnyMouseAtAnyRateAndSetting)
{
    // Default-seeded, so each run repeats the same sequence and a failure can be reproduced.
    std::minstd_rand random;
    const auto below = [&](int end) { return static_cast<int>(random() % end); };
    const auto place = [&] {
        // One of three places: a handle, the bar along the bottom, or anywhere from 40 pixels left
        // of the graph to 39 past its right edge.
        const std::array places{handleOf(below(kHandleCount)), at({below(kWidth), kHeight - 3}),
                                at({below(kWidth + 80) - 40, below(kHeight)})};
        return places[below(3)];
    };
    const auto keys = [&] {
        return os::Modifiers{.shift = below(4) == 0, .control = below(6) == 0, .alt = below(4) == 0};
    };
    prefer("Graph Readout", 3);
    click(placeOf(kGUIAnalyser));

    for (const float rate : {768000.0f, 1000.0f, 44100.0f, 8000.0f}) {
        // Each parameter lands on 0, 0.5 or 1, so the extremes and their combinations come up
        // often.
        for (int index = kMusicality; index <= kLPFOrder; ++index)
            core.setParameter(index, static_cast<float>(below(3)) / 2);
        core.setSampleRate(rate);
        core.resume();
        playNoise();
        for (int round = 0; round < 30; ++round) {
            const os::Point start = place();
            // A place outside could press some other control, so a drag must at least start on the
            // graph. Its later moves and its release may leave it.
            if (!graph().hitTest({start.x, start.y}))
                continue;
            const MouseButton button =
                std::array{MouseButton::left, MouseButton::right, MouseButton::middle}[below(3)];
            press(start, keys(), button);
            // Between -2 and 2 notches, including none, in the middle of the drag. Each call to
            // keys() draws afresh, so the modifiers can change while the button is down.
            turnWheel(place(), below(5) - 2, keys());
            moveTo(place(), keys());
            idle();
            release(place(), keys(), button);
            turnWheel(place(), below(5) - 2, keys());
            expectAtRest();
        }
    }
    // hostGestures is not cleared in this test, so the total shows that the random mouse did edit
    // parameters and the checks above had something to balance.
    EXPECT_GT(hostGestures.size(), 50U);
}

} // namespace
} // namespace tonalith::test
