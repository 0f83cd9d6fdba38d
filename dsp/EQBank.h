#pragma once

#include "dsp/CascadeChain.h"
#include "dsp/EQ.h"
#include "dsp/Relaxed.h"
#include "dsp/TonalithEQ.h"

#include <array>

namespace tonalith {

/// The bands in signal order.
enum BankRow : int {
    kRowHPF,
    kRowBand1,
    kRowBand2,
    kRowBand3,
    kRowBand4,
    kRowBand5,
    kRowBand6,
    kRowLPF,
    kRowHPF2,
};

/// Nine bands in series, for two channels.
///
/// Each channel has its own settings, but both always sound alike: a row's channel-0 section designs
/// for the pair and filters both at once, so they move to a new design on the very same sample.
class EQBank {
public:
    static constexpr int kRows = 9;
    static constexpr int kChannels = 2;
    static constexpr int kAllChannels = -1;

    EQBank() noexcept;
    virtual ~EQBank() = default;

    /// [any thread] Null outside the bank. The bank owns the section.
    EQ* section(int row, int channel) noexcept;
    const EQ* section(int row, int channel) const noexcept;

    /// [any thread] These only store their value. `row` and `channel` must exist.
    void setBypass(bool bypass, int row, int channel = kAllChannels) noexcept;
    void setType(FilterType type, int row, int channel = kAllChannels) noexcept;
    void setFrequency(float hz, int row, int channel = kAllChannels) noexcept;
    void setOrder(int order, int row, int channel = kAllChannels) noexcept;
    void setGain(float decibels, int row, int channel = kAllChannels) noexcept;
    void setQ(float q, int row, int channel = kAllChannels) noexcept;
    void setShift(float percent, int row, int channel = kAllChannels) noexcept;
    void setMusicality(float decibels, int row, int channel = kAllChannels) noexcept;
    void setAux(float aux, int row, int channel = kAllChannels) noexcept;

    /// [any thread] The Q that the row's band would really have if its Q were set to `q`.
    double trueQ(double q, int row) const noexcept;

    /// [designing thread] Clears the filters' state, and leaves every band to be designed again by the
    /// next rebuild().
    virtual void setSampleRate(float hz);

    /// [any thread]
    float getSampleRate() const noexcept { return sampleRate_; }

    /// [designing thread] Designs the rows whose settings changed, and hands them to both channels. The
    /// other rows are left alone, even in the middle of a glide.
    virtual void rebuild();

    /// [audio thread] Filters the first two of `channels` buffers in place. A channel without a buffer
    /// is fed silence, so it has nothing stale to play when it returns.
    virtual void processDouble(double* const* buffers, int frames, int channels) noexcept;
    virtual void processFloat(float* const* buffers, int frames, int channels) noexcept;

protected:
    /// [audio thread] Every band jumps to its newest design, and starts from silence.
    void restartBands() noexcept;

private:
    template <typename Value>
    void set(void (EQ::*setter)(Value), Value value, int row, int channel) noexcept;

    template <typename Sample>
    void process(DF1Cascade* (TonalithEQ::*cascadeOf)(), Sample* const* buffers, int frames,
                 int channels) noexcept;

    std::array<std::array<TonalithEQ, kChannels>, kRows> sections_;
    Relaxed<float> sampleRate_;
    CascadeChain chain_;
};

} // namespace tonalith
