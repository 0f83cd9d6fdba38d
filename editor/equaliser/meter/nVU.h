#pragma once

#include "editor/equaliser/meter/MeterScale.h"
#include "editor/framework/BitmapFont.h"
#include "platform/gui/CControl.h"

#include <array>
#include <cstdint>
#include <string>

namespace tonalith {

/// The options of "Meter Peak/Hold".
enum MeterHold : int {
    kHold5Sec,
    kHoldClicked,
    kHoldOff, ///< No lines mark the peaks, but the readout holds them as with kHold5Sec.
};

/// The word that setMeterOptions() takes, from the indexes of "Meter Scale" and "Meter Peak/Hold".
constexpr std::int32_t packMeterOptions(int scale, int hold)
{
    return (scale & 3) | (hold & 3) << 2;
}

/// The stereo level meter. It measures nothing itself: it shows the levels that it is given, and holds their
/// peaks. [window thread]
class nVU final : public CControl {
public:
    nVU(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap fontBitmap);

    /// 1 is full scale. With one channel, both bars show `left`. Call it for every display frame, since that
    /// is when held peaks expire; the meter becomes dirty only if it would look different.
    void setLevels(int channels, float left, float right);

    void setMeterOptions(std::int32_t options);

    /// The held peak of each channel, in the scale's dB.
    std::string readoutText() const;

    void draw(CDrawContext& context) override;
    bool attached(CViewContainer& parent) override;

    /// The left button lets the peaks go.
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;

private:
    static constexpr int kSideCount = 2;

    /// Where one side's bar and peak lines stand.
    struct Rows {
        int bar;
        int peak;

        bool operator==(const Rows&) const = default;
    };

    void buildScale();
    void updateRows();
    void drawBar(CDrawContext& context, int side) const;
    void drawPeakLines(CDrawContext& context, int side) const;

    BitmapFont font_;
    CDIB background_;
    CDIB scaleImage_; ///< The ticks, the labels and the dark bars.
    CDIB litImage_;   ///< The same with the bars lit from end to end.
    bool scaleDirty_ = true;
    MeterScale scale_;
    int holdMode_ = kHold5Sec;

    int channels_ = 2;
    std::array<float, kSideCount> levels_{};
    std::array<float, kSideCount> peaks_{};
    std::int64_t peakExpiry_;
    std::array<Rows, kSideCount> rows_{};
};

} // namespace tonalith
