/*
 * Holds a grid of bands by row and channel, but designs and filters with the first channel's bands
 * alone. Setters only store values; rebuild() turns them into designs and copies each new one to
 * the second channel, so that its band reports the same curve. Processing gathers the first
 * channel's cascades in row order and hands them to one chain, which runs both channels through
 * them.
 */
#include "dsp/EQBank.h"

#include <utility>

namespace tonalith {
namespace {

constexpr float kInitialSampleRate = 44100.0f;

// process() can pass one cascade for every row, so the chain must have room for them all.
static_assert(EQBank::kRows <= CascadeChain::kMaxCascades);

} // namespace

EQBank::EQBank() noexcept
{
    EQBank::setSampleRate(kInitialSampleRate);
}

EQ* EQBank::section(int row, int channel) noexcept
{
    // Casting const away is valid because this overload is called on a bank that is not const.
    return const_cast<EQ*>(std::as_const(*this).section(row, channel));
}

const EQ* EQBank::section(int row, int channel) const noexcept
{
    const bool exists = row >= 0 && row < kRows && channel >= 0 && channel < kChannels;
    return exists ? &sections_[row][channel] : nullptr;
}

// Applies one EQ setter to a channel, or to each with kAllChannels. The row must exist, as
// section() answers null for one that does not. Another channel number matches nothing and changes
// nothing.
template <typename Value>
void EQBank::set(void (EQ::*setter)(Value), Value value, int row, int channel) noexcept
{
    for (int c = 0; c < kChannels; ++c) {
        if (channel == kAllChannels || channel == c)
            (section(row, c)->*setter)(value);
    }
}

void EQBank::setBypass(bool bypass, int row, int channel) noexcept
{
    set(&EQ::setBypass, bypass, row, channel);
}

void EQBank::setType(FilterType type, int row, int channel) noexcept
{
    set(&EQ::setType, type, row, channel);
}

void EQBank::setFrequency(float hz, int row, int channel) noexcept
{
    set(&EQ::setFrequency, hz, row, channel);
}

void EQBank::setOrder(int order, int row, int channel) noexcept
{
    set(&EQ::setOrder, order, row, channel);
}

void EQBank::setGain(float decibels, int row, int channel) noexcept
{
    set(&EQ::setGain, decibels, row, channel);
}

void EQBank::setQ(float q, int row, int channel) noexcept
{
    set(&EQ::setQ, q, row, channel);
}

void EQBank::setShift(float percent, int row, int channel) noexcept
{
    set(&EQ::setShift, percent, row, channel);
}

void EQBank::setMusicality(float decibels, int row, int channel) noexcept
{
    set(&EQ::setMusicality, decibels, row, channel);
}

void EQBank::setAux(float aux, int row, int channel) noexcept
{
    set(&EQ::setAux, aux, row, channel);
}

double EQBank::trueQ(double q, int row) const noexcept
{
    return tonalith::trueQ(sections_[row][0].settings(), q);
}

void EQBank::setSampleRate(float hz)
{
    sampleRate_ = hz;
    for (auto& row : sections_) {
        for (TonalithEQ& band : row) {
            band.setSampleRate(hz);
            // The settings have not changed, so without this the next rebuild() could keep
            // coefficients made for the old rate.
            band.invalidateCache();
        }
    }
}

void EQBank::rebuild()
{
    for (auto& [first, second] : sections_) {
        // update() answers false when nothing was designed, and the second band then already has
        // the current design and flat flag.
        if (first.update()) {
            second.setTargetCoefficients(first.getCoefficients());
            second.setFlat(first.isFlat());
        }
    }
}

void EQBank::restartBands() noexcept
{
    for (auto& row : sections_)
        row[0].cascadeForDoubles()->restart();
}

template <typename Sample>
void EQBank::process(DF1Cascade* (TonalithEQ::*cascadeOf)(), Sample* const* buffers, int frames,
                     int channels) noexcept
{
    if (frames <= 0 || channels <= 0)
        return;
    std::array<DF1Cascade*, kRows> cascades{};
    std::size_t count = 0;
    for (auto& row : sections_) {
        // A row without a cascade is left out and the rest close up: if only rows 0 and 2 have
        // one, they fill the first two places.
        if (DF1Cascade* cascade = (row[0].*cascadeOf)())
            cascades[count++] = cascade;
    }
    // A null second buffer stands for mono. Channels beyond the second are left untouched.
    chain_.process(std::span(cascades).first(count), buffers[0], channels > 1 ? buffers[1] : nullptr, frames);
}

void EQBank::processDouble(double* const* buffers, int frames, int channels) noexcept
{
    process(&TonalithEQ::cascadeForDoubles, buffers, frames, channels);
}

void EQBank::processFloat(float* const* buffers, int frames, int channels) noexcept
{
    process(&TonalithEQ::cascadeForFloats, buffers, frames, channels);
}

} // namespace tonalith
