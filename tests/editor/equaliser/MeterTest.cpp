/*
 * Feeds levels to a stereo meter and reads the result back in three ways: from the pixels it
 * draws, from its readout text and from its dirty flag. Time is moved on by hand, so peak holding
 * can be checked to the second. Bars, peak lines and readout share the held peaks, so the order of
 * the calls matters.
 */
#include "editor/equaliser/meter/nVU.h"
#include "platform/gui/CDrawContext.h"
#include "tests/support/Environment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tonalith::test {
namespace {

class Meter : public testing::Test {
protected:
    static constexpr CPoint kCorner{20, 30};
    static constexpr int kLeftBar = 15, kRightBar = 70, kLeftPeak = 7, kRightPeak = 88;

    /// The highest row of the meter in which a column has a colour that is no grey, or -1.
    int colourStartsAt(int column)
    {
        os::Surface picture({200, 300});
        const CFontDesc font;
        CDrawContext context(picture, font);
        meter.draw(context);
        for (int row = 0; row < meter.getHeight(); ++row) {
            // Grey has equal red, green and blue, so any difference between them marks a lit bar
            // or a peak line.
            const Rgb colour = colourOf(picture.row(kCorner.y + row)[kCorner.x + column]);
            if (colour.red != colour.green || colour.green != colour.blue)
                return row;
        }
        return -1;
    }

    std::string readoutAfter(int seconds, float left, float right)
    {
        // The time passes before the new levels arrive, so they are judged against peaks that are
        // already that much older.
        skipTime(seconds * 1000);
        meter.setLevels(2, left, right);
        return meter.readoutText();
    }

    nVU meter{CRect::fromSize(kCorner, 95, 245), nullptr, 0, nullptr};
};

TEST_F(Meter, BarsAndPeakLinesStandAtTheirLabels)
{
    std::string labels;
    for (int row = 10; row <= 235; row += 15)
        labels += MeterScale(0, 245).labelAt(row) + ' ';
    EXPECT_EQ(labels, "18 14 10  5  0 -5 -11 -18 -26 -35 -45 -58 -74 -98 -137 -inf ");

    meter.setLevels(2, INFINITY, 1);
    EXPECT_EQ(colourStartsAt(kLeftBar), 10);
    meter.setLevels(2, 0.5f, NAN);
    // 0.5 is -6 dB, just under the label -5 at row 85, with -11 at row 100. The peak line stays at
    // row 10, where the infinite level put it.
    EXPECT_EQ(colourStartsAt(kLeftBar), 88);
    EXPECT_EQ(colourStartsAt(kRightBar), -1);
    EXPECT_EQ(colourStartsAt(kLeftPeak), 10);
    EXPECT_EQ(colourStartsAt(kRightPeak), 70);

    // With one channel, the right side shows the left level too, and the 0 is ignored.
    meter.setLevels(1, 1, 0);
    EXPECT_EQ(colourStartsAt(kRightBar), 70);
    EXPECT_EQ(colourStartsAt(kRightPeak), 10);
    meter.setMeterOptions(packMeterOptions(0, kHoldOff));
    EXPECT_EQ(colourStartsAt(kLeftPeak), -1);
}

TEST_F(Meter, PeaksAreHeldForFiveSecondsOrUntilAClick)
{
    EXPECT_EQ(readoutAfter(0, 1, 0), "0.0        -inf");
    EXPECT_EQ(readoutAfter(4, 0, 0.5f), "0.0        -6.0");
    EXPECT_EQ(readoutAfter(5, 0, 0), "0.0        -6.0"); // The second peak holds the first too.
    // The newer peak is now 6 seconds old, so both fall together to the present levels.
    EXPECT_EQ(readoutAfter(1, 0.1f, 0), "-20.0        -inf");

    meter.setMeterOptions(packMeterOptions(1, kHoldClicked));
    readoutAfter(0, 1, 0);
    meter.onMouseDown(kCorner, kRButton);
    // The right click did not clear the peak: a minute later it still stands. Only the left click
    // below does so.
    EXPECT_EQ(readoutAfter(60, 0.1f, 0), "12.0        -inf");
    meter.setLevels(1, 0.1f, 0);
    meter.onMouseDown(kCorner, kLButton);
    EXPECT_EQ(meter.readoutText(), "-8.0");
}

TEST_F(Meter, IsRepaintedOnlyWhenItWouldLookDifferent)
{
    const auto repaintsAfter = [&](int seconds, float level) {
        meter.setDirty(false);
        readoutAfter(seconds, level, level);
        return meter.isDirty();
    };
    EXPECT_FALSE(repaintsAfter(0, 0));
    EXPECT_TRUE(repaintsAfter(0, 1));
    EXPECT_TRUE(repaintsAfter(0, 0));
    // After exactly 5 seconds the peak lines are still held, so the picture is unchanged.
    EXPECT_FALSE(repaintsAfter(5, 0));
    EXPECT_TRUE(repaintsAfter(1, 0)); // The peak lines fall.
    EXPECT_FALSE(repaintsAfter(60, 0));
}

} // namespace
} // namespace tonalith::test
