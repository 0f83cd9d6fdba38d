#pragma once

#include "editor/framework/BitmapFont.h"

#include <string>

namespace tonalith {

/// Where levels stand on the meter, and what they are called there. Its top is 18 dB above full scale, and
/// its bottom is silence.
class MeterScale {
public:
    /// `index` is that of "Meter Scale": FS, K-12, K-14 or K-20.
    MeterScale(int index, int meterHeight);

    /// The row of the meter that a linear level reaches. Above the scale's top it goes on, as far as row 0.
    int barRow(float level) const;
    /// The same, but never above the scale's top.
    int peakRow(float level) const;

    /// A linear level in the scale's dB, with one decimal.
    std::string readout(float level) const;
    /// The text beside a row of the scale.
    std::string labelAt(int row) const;

    /// The ticks and labels down the middle.
    void drawMarks(CDIB& image, const BitmapFont& font) const;
    /// Both bars' stripes, dark or in their colours.
    void drawBars(CDIB& image, bool lit) const;

private:
    int offset_;
    double exponent_;
    int span_; ///< The rows from the scale's top to its bottom.
};

} // namespace tonalith
