#pragma once

#include "dsp/AnalogPrototype.h"
#include "dsp/BandSettings.h"
#include "dsp/Biquad.h"
#include "dsp/Relaxed.h"

#include <span>

namespace tonalith {

/// One filter section: a band's settings, its analogue curve, and the digital filter that follows it.
///
/// Settings and design are separate. A setter only stores its value, and the sound changes when
/// update() next designs. Any thread may use the settings and the analogue curve without a lock; a
/// reader may then see some values one change old.
class EQ {
public:
    EQ() = default;
    EQ(const EQ&) = delete;
    EQ& operator=(const EQ&) = delete;
    virtual ~EQ() = default;

    /// Clears the filter's state too, but designs nothing.
    void setSampleRate(float hz) noexcept;
    void setBypass(bool bypass) noexcept { bypass_ = bypass; }
    void setType(FilterType type) noexcept { type_ = type; }
    void setFrequency(float hz) noexcept { frequency_ = hz; }
    void setOrder(int order) noexcept { order_ = order; }
    void setGain(float decibels) noexcept { gain_ = decibels; }
    void setQ(float q) noexcept { q_ = q; }
    void setShift(float percent) noexcept { shift_ = percent; }
    void setMusicality(float decibels) noexcept { musicality_ = decibels; }
    /// A spare value, which no design reads.
    void setAux(float aux) noexcept { aux_ = aux; }

    float getSampleRate() const noexcept { return sampleRate_; }
    bool getBypass() const noexcept { return bypass_; }
    FilterType getType() const noexcept { return type_; }
    float getFrequency() const noexcept { return frequency_; }
    int getOrder() const noexcept { return order_; }
    float getGain() const noexcept { return gain_; }
    float getQ() const noexcept { return q_; }
    float getShift() const noexcept { return shift_; }
    float getMusicality() const noexcept { return musicality_; }
    float getAux() const noexcept { return aux_; }
    BandSettings settings() const noexcept;

    /// Whether the last design switched the band off. Whoever hands over a design sets it.
    bool isFlat() const noexcept { return flat_; }
    void setFlat(bool flat) noexcept { flat_ = flat; }

    /// The analogue curve of the settings as they stand, in Hz, whatever has been designed. With
    /// `ignoreBypass`, a bypassed band answers the curve that it would have.
    AnalogPrototype fillPrototype(bool ignoreBypass = false) const noexcept;

    /// One point of that curve. For many, pass fillPrototype() to analogMagnitude() or analogPhase().
    float prototypeMagnitude(float hz, bool ignoreBypass) const noexcept;
    float prototypePhase(float hz) const noexcept;

    /// [designing thread] How far the design falls short of the analogue curve, as a factor.
    float prototypeRatio(float hz) const noexcept;

    /// [designing thread] Designs the filter if the settings differ from those of the last design, and
    /// answers whether it did.
    virtual bool update() noexcept = 0;

    /// [designing thread] Makes the next update() design whatever the settings are.
    virtual void invalidateCache() noexcept = 0;

    /// [designing thread] Starts the move to another design at the next block.
    virtual void setTargetCoefficients(const CascadeDesign& design) noexcept = 0;

    /// [designing thread] Moves to unity gain, or with `immediate` jumps to it.
    virtual void setIdentity(bool immediate) noexcept = 0;

    /// [designing thread] The last design, also while the filter is still on its way there.
    virtual CascadeDesign getCoefficients() const noexcept = 0;

    /// [designing thread] The magnitude of the last design.
    float digitalMagnitude(float hz) const noexcept;

    /// The filter forgets the signal so far at its next block.
    virtual void resetState() noexcept = 0;

    /// [audio thread] Filters in place.
    virtual void processDouble(std::span<double> samples) noexcept = 0;

    /// [audio thread] The same, except that bypass takes effect without waiting for a design.
    virtual void processFloat(std::span<float> samples) noexcept = 0;

private:
    static constexpr BandSettings kInitial{};

    Relaxed<FilterType> type_ = kInitial.type;
    Relaxed<int> order_ = kInitial.order;
    Relaxed<bool> bypass_ = kInitial.bypass;
    Relaxed<bool> flat_ = false;
    Relaxed<float> frequency_ = kInitial.frequency;
    Relaxed<float> gain_ = kInitial.gain;
    Relaxed<float> q_ = kInitial.q;
    Relaxed<float> shift_ = kInitial.shift;
    Relaxed<float> musicality_ = kInitial.musicality;
    Relaxed<float> aux_ = 1.0f;
    Relaxed<float> sampleRate_ = 44100.0f;
};

} // namespace tonalith
