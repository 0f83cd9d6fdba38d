/*
 * Converts linear levels to rows and rows to labels along a power curve, and paints the scale and
 * its stripes. barRow() and labelAt() are inverses that share the exponent, the span and the top,
 * so a change to one needs the same change in the other. The offset alters only the text, never a
 * row.
 */
#include "editor/equaliser/meter/MeterScale.h"

#include "editor/equaliser/ScaleLabel.h"
#include "editor/framework/Drawing.h"

#include <algorithm>
#include <cmath>

namespace tonalith {
namespace {

constexpr std::array kMeterScaleOffset{0, 12, 14, 20};
constexpr std::array kMeterScaleExponent{6.6, 6.75, 7.2, 6.9};

constexpr int kTopRow = 10;
constexpr double kTopLevel = 8;
constexpr double kTopDecibels = 18;
constexpr std::string_view kSilence = "-inf";

constexpr PackedColour kTickColour = 0x404040;
constexpr PackedColour kLabelColour = 0xA0A0A0;
constexpr PackedColour kDarkStripe = 0x202020;

/// A line across the scale that leaves the columns between `gapLeft` and `gapRight` free.
void drawTick(CDIB& image, int row, int gapLeft, int gapRight, PackedColour colour)
{
    constexpr int kInset = 34;
    drawLine(image, kInset, row, gapLeft, row, colour);
    drawLine(image, gapRight, row, image.getWidth() - kInset, row, colour);
}

} // namespace

// `index` must be 0 to 3, as it is not checked. A height of 300 gives a span of 280; the minimum
// of 1 keeps the divisions by `span_` valid on a tiny meter.
MeterScale::MeterScale(int index, int meterHeight)
    : offset_(kMeterScaleOffset[index]),
      exponent_(kMeterScaleExponent[index]),
      span_(std::max(meterHeight - 2 * kTopRow, 1))
{
}

int MeterScale::barRow(float level) const
{
    // With exponent 6.6 and a span of 280, level 1 has a share of about 0.73 and lands on row 85.
    // Level 0 lands on the bottom row, 290. A negative level would give NaN.
    const double share = std::pow(level / kTopLevel, 1 / exponent_);
    return static_cast<int>(std::max(0.0, (1 - share) * span_ + kTopRow));
}

int MeterScale::peakRow(float level) const
{
    return std::max(barRow(level), kTopRow);
}

std::string MeterScale::readout(float level) const
{
    // Zero is caught first because its logarithm is minus infinity.
    return level == 0 ? std::string(kSilence) : formatFixed(20 * std::log10(double{level}) + offset_, 1);
}

std::string MeterScale::labelAt(int row) const
{
    // Exactly 0 on the bottom row, where the division yields 1. Rows below that would take the
    // logarithm of a negative number.
    const double share = 1 - 1.0 * (row - kTopRow) / span_;
    return share == 0 ? std::string(kSilence)
                      : scaleLabel(20 * std::log10(share) * exponent_ + kTopDecibels + offset_);
}

void MeterScale::drawMarks(CDIB& image, const BitmapFont& font) const
{
    constexpr int kRowsPerTick = 3;
    constexpr int kHalfTextHeight = 4;
    constexpr std::array kHalfGaps{0, 9, 7, 7, 9}; // From one label to the next.

    const int width = image.getWidth();
    for (int tick = 0; tick * kRowsPerTick <= span_; ++tick) {
        // Every fifth tick has a gap of 0 and is skipped here, because the loop below draws it
        // with a label. The gaps are wider next to a label.
        if (const int halfGap = kHalfGaps[tick % kHalfGaps.size()]; halfGap > 0)
            drawTick(image, kTopRow + tick * kRowsPerTick, width / 2 - halfGap, width / 2 + halfGap + 1,
                     kTickColour);
    }
    // Labels are 15 rows apart, so the bottom row gets its own only if the span is a multiple of
    // 15.
    for (int row = kTopRow; row <= kTopRow + span_; row += kRowsPerTick * int{kHalfGaps.size()}) {
        const std::string label = labelAt(row);
        const int labelWidth = font.textWidth(label);
        const int left = (width - labelWidth) / 2;
        font.drawText(image, kLabelColour, label, left, row - kHalfTextHeight);
        drawTick(image, row, left - 2, left + labelWidth + 1, row == kTopRow ? kTickColour : kLabelColour);
    }
}

void MeterScale::drawBars(CDIB& image, bool lit) const
{
    constexpr int kInset = 10;
    constexpr int kReach = 19; // From a stripe's first column to its last.
    constexpr float kBottomHue = 180;

    for (int y = 0; y < span_; y += 2) {
        // Runs from red at the top to nearly cyan at the bottom.
        const float hue = kBottomHue * static_cast<float>(y) / static_cast<float>(span_);
        const PackedColour colour = lit ? pack(hsvToRgb(hue, 1, 1).toRgb()) : kDarkStripe;
        for (const int left : {kInset, image.getWidth() - kInset - kReach})
            drawLine(image, left, kTopRow + y, left + kReach, kTopRow + y, colour);
    }
}

} // namespace tonalith
