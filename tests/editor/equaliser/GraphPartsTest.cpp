/*
 * Checks the parts of the equaliser graph without a window: plain bands and axes go in, and
 * positions, labels, curves and columns come out. Many expectations are exact pixels or decibels,
 * so a changed limit, hit radius or rounding shows up here. Several tests keep one object through
 * a run of calls, where each expectation builds on the state that the calls before it left.
 */
#include "editor/equaliser/graph/GraphGrid.h"
#include "editor/equaliser/graph/GraphHandles.h"
#include "editor/equaliser/graph/ResponseCurves.h"
#include "editor/equaliser/graph/Spectrum.h"
#include "editor/equaliser/graph/ZoomBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tonalith::test {
namespace {

constexpr int kWidth = 525;
constexpr int kHeight = 249;

BandSettings bell(float hz, float gain)
{
    return {.type = kFilterBell, .bypass = false, .frequency = hz, .gain = gain};
}

FrequencyAxis zoomedTo(double from, double to, float sampleRate = 44100)
{
    FrequencyAxis axis(kWidth, sampleRate);
    axis.moveLeftEdge(from);
    axis.moveRightEdge(to);
    return axis;
}

TEST(FrequencyAxis, KeepsAnOctaveInViewBetween20HzAndHalfTheSampleRate)
{
    FrequencyAxis axis = zoomedTo(100, 1600);
    const auto expectView = [&](double from, double to) {
        EXPECT_NEAR(axis.frequencyAt(0), from, 1e-6);
        EXPECT_NEAR(axis.xOf(to), kWidth, 1e-6);
    };
    // The view spans four octaves, and panning keeps that ratio of 16 around the new centre: 1000
    // / 4 = 250 and 1000 * 4 = 4000. At a limit it stops without shrinking.
    axis.panTo(1000);
    expectView(250, 4000);
    axis.panTo(1);
    expectView(20, 320);
    axis.panTo(1e6);
    expectView(22050.0 / 16, 22050);
    axis.moveLeftEdge(20000);
    expectView(11025, 22050);
    axis.moveRightEdge(50);
    expectView(11025, 22050);

    EXPECT_FALSE(axis.trackSampleRate(44100));
    // The right edge lay at the old top of 22050 Hz and moves with the top to 48000, while the
    // left edge stays.
    EXPECT_TRUE(axis.trackSampleRate(96000));
    expectView(11025, 48000);
    axis.trackSampleRate(8000); // All that was in view is gone.
    expectView(2000, 4000);
}

TEST(ZoomBar, IsTakenByAnEndOrByTheMiddle)
{
    const FrequencyAxis axis = zoomedTo(200, 2000); // From x = 174 to 345.
    const std::pair<CPoint, std::optional<ScrollMode>> presses[] = {
        {{160, 241}, ScrollMode::leftEnd}, {{360, 248}, ScrollMode::rightEnd}, {{250, 241}, ScrollMode::pan},
        {{250, 240}, std::nullopt},        {{150, 245}, std::nullopt},         {{370, 245}, std::nullopt},
    };
    // Row 240 misses and row 241 hits, so the bar takes the lowest 8 rows. An end can be gripped
    // from a little outside the bar, at x = 160 but not at 150.
    for (const auto& [where, grip] : presses)
        EXPECT_EQ(zoomBarGripAt(where, axis, kHeight), grip) << where.x << ", " << where.y;
}

TEST(LevelAxis, HoldsTheScaleAndEveryPeakWithinBounds)
{
    const std::pair<float, float> steps[] = {{0, 3},    {3.2f, 6},   {6.05f, 6},   {6.2f, 12},
                                             {-18, 18}, {18.2f, 24}, {1e30f, 240}, {NAN, 240}};
    // The sign is dropped and the level rises to the next step, with a little tolerance: 6.05
    // still fits 6, but 6.2 needs 12.
    for (const auto& [level, range] : steps)
        EXPECT_EQ(gridRangeStep(level), range) << level;

    GraphBands bands{bell(1000, -20), {.type = kFilterNotch, .bypass = false}};
    bands[0].bypass = true; // Its handle is still shown.
    EXPECT_EQ(fitDbRange(18, bands), 24);
    EXPECT_EQ(fitDbRange(-36, bands), 36);
}

TEST(GraphGrid, LabelsMoreFrequenciesWhenZoomedIn)
{
    const auto labels = [](const FrequencyAxis& axis, int option) {
        std::string text;
        for (const FrequencyLine& line : frequencyLines(axis, kOptionSparseLabels.pack(option)))
            text += line.label.empty() ? "" : line.label + ' ';
        return text;
    };
    EXPECT_EQ(labels({kWidth, 44100}, 0), "20 40 60 80 100 200 400 600 800 1k 2k 4k 6k 8k 10k 20k ");
    EXPECT_EQ(labels({kWidth, 44100}, 1), "20 50 100 200 500 1k 2k 5k 10k 20k ");
    EXPECT_EQ(labels(zoomedTo(1000, 20000), 1), "1k 2k 3k 4k 5k 6k 7k 8k 9k 10k 20k ");
}

TEST(GraphGrid, LevelLabelsNeverRunIntoEachOther)
{
    EXPECT_EQ(levelLabels({kHeight, 36}).size(), 12U);
    for (int range = 6; range <= 240; range += 6) {
        const std::vector<LevelLabel> labels = levelLabels({kHeight, static_cast<float>(range)});
        EXPECT_TRUE(
            std::any_of(labels.begin(), labels.end(), [&](LevelLabel l) { return l.line * 6 == range; }));
        for (std::size_t next = 1; next < labels.size(); ++next)
            EXPECT_GE(labels[next].top - labels[next - 1].top, 9) << range;
    }
}

TEST(ResponseCurves, TheTotalFollowsEveryChangeOfABandOrOfTheAxis)
{
    GraphBands bands{bell(1000, 6), bell(1000, 3)};
    ResponseCurves curves;
    const auto totalAt1kHz = [&](const FrequencyAxis& axis) {
        curves.update(bands, axis);
        return curves.totalCurveDb()[std::lround(axis.xOf(1000))];
    };
    EXPECT_NEAR(totalAt1kHz({kWidth, 44100}), 9, 0.01);
    bands[1].bypass = true;
    EXPECT_NEAR(totalAt1kHz({kWidth, 44100}), 6, 0.01);
    EXPECT_NEAR(totalAt1kHz(zoomedTo(1000, 4000)), 6, 0.01);
    bands[8] = {.type = kFilterNotch, .bypass = false, .frequency = 1000};
    const double inNotch = totalAt1kHz(zoomedTo(1000, 4000));
    // A notch passes nothing at its centre, where a plain logarithm would give minus infinity.
    EXPECT_TRUE(inNotch < -240 && std::isfinite(inNotch)) << inNotch;
}

TEST(GraphHandles, TheOneDrawnOnTopOrElseTheNearestWithinReachIsHitEvenWhenItsBandIsOutOfView)
{
    // Row 6 lies 5 pixels below the others, and is drawn before row 8.
    GraphBands bands;
    bands.fill(bell(5, 0));
    bands[4] = bell(22000, 30);
    bands[6] = bell(5, -0.5f);
    // With 10 dB over 100 pixels, 0 dB lies at y = 100 and -0.5 dB at y = 105. Bands at 5 Hz are
    // held at x = 0, and band 4 in the top right corner.
    const GraphHandles handles(bands, zoomedTo(20, 2000), {200, 10});

    const std::pair<CPoint, int> hits[] = {{{9, 100}, 8},        {{10, 100}, kNoHandle}, {{0, 103}, 8},
                                           {{0, 108}, 6},        {{6, 102}, 8},          {{8, 101}, 8},
                                           {{kWidth - 10, 0}, 4}};
    // Reach ends short of 10 pixels. At (0, 103) row 6 is nearer, 2 pixels against 3, but row 8 is
    // drawn over it and wins.
    for (const auto& [where, row] : hits)
        EXPECT_EQ(handles.rowAt(where, kNoHandle), row) << where.x << ", " << where.y;

    // The selected handle is drawn larger, but still under the later rows.
    EXPECT_EQ(handles.rowAt({8, 101}, 6), 6);
    // This point is 6.3 pixels from row 8 and inside its drawn shape. The one before is 8.1 away,
    // outside it, and so falls to the enlarged row 6.
    EXPECT_EQ(handles.rowAt({6, 102}, 6), 8);
}

class SpectrumTest : public testing::Test {
protected:
    static constexpr float kSampleRate = 32768; // Bins are 4 Hz apart.

    /// The highest column's level in dB, after a frame of a sine.
    double show(double hz, double amplitude, const Spectrum::Settings& settings)
    {
        std::array<double, Spectrum::kFrameCount> frames{};
        for (int frame = 0; frame < Spectrum::kFrameCount; ++frame)
            frames[frame] = amplitude * std::sin(2 * std::numbers::pi * hz * frame / kSampleRate);
        spectrum.computeSpectrum(frames, axis, settings, columns);
        // A height of 1 stands for 0 dB and a height of 0 for -depth.
        return (*std::max_element(columns.begin(), columns.end()) - 1) * settings.depth;
    }

    FrequencyAxis axis{kWidth, kSampleRate};
    Spectrum spectrum;
    std::vector<double> columns = std::vector<double>(kWidth);
};

TEST_F(SpectrumTest, ASineStandsAtItsFrequencyAndItsTiltedLevel)
{
    double windowSum = 0;
    for (int frame = 0; frame < Spectrum::kFrameCount; ++frame)
        windowSum += kaiserValue(frame, Spectrum::kFrameCount, 12);
    // A sine that falls on a bin yields half its amplitude times the sum of the window. The
    // frequencies below are multiples of 4 Hz for that reason.
    const double fullScale = 20 * std::log10(windowSum / 2 / Spectrum::kFrameCount);

    // The tilt pivots at 1 kHz: 16 kHz lies four octaves above it and gains 4 * 3 = 12 dB. The
    // amplitude of 0.1 accounts for the -20.
    for (const auto& [hz, lift] : {std::pair{500.0, -3}, {1000.0, 0}, {2000.0, 3}, {16000.0, 12}}) {
        EXPECT_NEAR(show(hz, 0.1, {.depth = 64, .tilt = 3}), fullScale - 20 + lift, 0.2) << hz;
        EXPECT_NEAR(std::max_element(columns.begin(), columns.end()) - columns.begin(), axis.xOf(hz), 1)
            << hz;
    }
}

TEST_F(SpectrumTest, ColumnsDecayAreSmoothedAndOutliveBadSamples)
{
    columns[0] = columns[100] = 1;
    // Silence leaves 0.9 of an old column, and smoothing spreads it over three: 0.9 / 3 = 0.3.
    // Column 0 is divided by three as well, though it has no left neighbour.
    show(0, 0, {.decay = 0.9, .smoothing = 2});
    for (const auto& [column, height] :
         {std::pair{0, 0.3}, {1, 0.3}, {2, 0}, {98, 0}, {99, 0.3}, {101, 0.3}, {102, 0}})
        EXPECT_NEAR(columns[column], height, 1e-9) << column;

    // A frame of NaN adds nothing, so the 0.3 from before merely decays to 0.15. After that, a
    // huge sine stops at height 1, and silence under the default settings drops straight to the
    // floor.
    EXPECT_NEAR(show(1000, NAN, {.decay = 0.5}), (0.15 - 1) * 96, 1e-9);
    EXPECT_EQ(show(1000, 1e6, {}), 0);
    EXPECT_EQ(show(0, 0, {}), -96);
}

} // namespace
} // namespace tonalith::test
