/*
 * Translates the live parameters into settings for the rows of the filter bank. The three pass
 * filters come from a table, and then each of the six bands is switched and tuned. While a band is
 * listened to, everything else is bypassed and the band's own filter gives way to one that passes
 * its region. Band numbers run from 1 and serve as bank rows too, while the parameter tables start
 * at 0, hence the `band - 1` throughout.
 */
#include "core/BandMapping.h"

#include "dsp/AnalogPrototype.h"
#include "dsp/EQBank.h"

#include <algorithm>

namespace tonalith {
namespace {

constexpr int kDecibelsPerOrder = 6;
constexpr double kLowestBandHz = 10;
constexpr double kHighestBandHz = 22000;

struct PassFilter {
    BankRow row;
    FilterType type;
    int bypass;
    int frequency;
    int order;
    // Empty for a filter without a resonance parameter, whose row then keeps the Q it has.
    std::optional<int> resonance;
};

constexpr std::array<PassFilter, 3> kPassFilters{{
    {kRowHPF, kFilterHighPass, kHPFBypass, kHPFFrequency, kHPFOrder, kHPFResonance},
    {kRowLPF, kFilterLowPass, kLPFBypass, kLPFFrequency, kLPFOrder, kLPFResonance},
    {kRowHPF2, kFilterHighPass, kHPF2Bypass, kHPF2Frequency, kHPF2Order, std::nullopt},
}};

FilterType bandType(int band, const LiveParameters& parameters)
{
    // One switch with two meanings: it turns the outer bands from shelves into bells, and the
    // inner ones from bells into notches.
    const bool switched = parameters.isOn(kBandTypeParams[band - 1]);
    if (band == kRowBand1)
        return switched ? kFilterBell : kFilterLowShelf;
    if (band == kRowBand6)
        return switched ? kFilterBell : kFilterHighShelf;
    return switched ? kFilterNotch : kFilterBell;
}

float bandGain(int band, const LiveParameters& parameters)
{
    // A gain of 6 at a scale of 0.5 is heard as 3.
    return parameters.heard(kBandGainParams[band - 1]) * parameters.heard(kScale);
}

/// The filter that passes what a band of this type acts on.
FilterType listeningType(FilterType type)
{
    if (type == kFilterLowShelf)
        return kFilterLowPass;
    // Bells and notches both fall through to the band pass.
    return type == kFilterHighShelf ? kFilterHighPass : kFilterBandPass;
}

void mapPassFilter(const PassFilter& filter, const LiveParameters& parameters, bool listening, EQBank& bank)
{
    bank.setBypass(listening || parameters.isOn(filter.bypass), filter.row);
    bank.setType(filter.type, filter.row);
    bank.setFrequency(parameters.heard(filter.frequency), filter.row);
    // The parameter is a slope in decibels, so 24 becomes order 4.
    bank.setOrder(parameters.item(filter.order) / kDecibelsPerOrder, filter.row);
    if (filter.resonance)
        bank.setQ(parameters.heard(*filter.resonance), filter.row);
}

void switchBand(int band, const LiveParameters& parameters, std::optional<int> listenBand, EQBank& bank)
{
    const FilterType type = bandType(band, parameters);
    if (listenBand) {
        // The band's own bypass parameter is not asked here, so a bypassed band can still be
        // listened to.
        bank.setBypass(band != listenBand, band);
        bank.setType(band == listenBand ? listeningType(type) : kFilterNone, band);
    } else {
        bank.setBypass(parameters.isOn(kBandBypassParams[band - 1]), band);
        bank.setType(type, band);
    }
}

void tuneBand(int band, const LiveParameters& parameters, const ListenOverrides& overrides, EQBank& bank)
{
    const float gain = bandGain(band, parameters);
    // The shift multiplies the frequency and the limit comes last: 15000 Hz at a factor of 2 would
    // be 30000 Hz and ends at 22000 Hz.
    const double hz =
        parameters.heard(kBandFrequencyParams[band - 1]) * shiftFactor(parameters.heard(kFShift));

    bank.setGain(overrides.gain.value_or(gain), band);
    bank.setFrequency(static_cast<float>(std::clamp(hz, kLowestBandHz, kHighestBandHz)), band);
    bank.setQ(overrides.q.value_or(parameters.heard(kBandQParams[band - 1])), band);
    bank.setMusicality(parameters.heard(kMusicality), band);
}

} // namespace

double trueQOfBand(const LiveParameters& parameters, int band, double q)
{
    // Built with the same helpers as the bank's settings, so the answer follows the band's switch
    // and the scaled gain without reading the bank.
    const BandSettings own{.type = bandType(band, parameters),
                           .gain = bandGain(band, parameters),
                           .musicality = parameters.heard(kMusicality)};
    return trueQ(own, q);
}

void mapParametersToBands(const LiveParameters& parameters, std::optional<int> listenBand,
                          const ListenOverrides& overrides, EQBank& bank)
{
    for (const PassFilter& filter : kPassFilters)
        mapPassFilter(filter, parameters, listenBand.has_value(), bank);
    for (int band = 1; band <= kNumBands; ++band) {
        switchBand(band, parameters, listenBand, bank);
        // Overrides count only while a band is listened to. Otherwise an empty set goes in, and
        // the gain and Q come from the parameters.
        tuneBand(band, parameters, listenBand ? overrides : ListenOverrides{}, bank);
    }
    // Only the two outer bands have a shift parameter, and they are the ones that can be shelves.
    bank.setShift(parameters.heard(kBand1Shift), kRowBand1);
    bank.setShift(parameters.heard(kBand6Shift), kRowBand6);
}

} // namespace tonalith
