#pragma once

#include "dsp/Biquad.h"
#include "dsp/BiquadStage.h"
#include "dsp/LatestValue.h"

#include <array>
#include <atomic>
#include <span>

namespace tonalith {

/// Runs one band's sections over two channels, and moves them from design to design without a click.
///
/// A small change glides: the coefficients travel in a straight line. Over a large one that line passes
/// through filters far louder than either end, so the old filter's output fades out while the input
/// fades into the new one. A design that arrives during a glide takes over from where the glide has got
/// to; one that arrives during a fade waits for its end.
///
/// The channels share one set of coefficients, so they can never be out of step.
class DF1Cascade {
public:
    /// The length of a glide, and of a fade.
    static constexpr int kRampFrames = 1000;

    /// The most frames that one call of process() takes.
    static constexpr int kMaxRun = 128;

    /// [designing thread] Hands over a design, to move to or with `immediate` to jump to.
    void setTargetCoefficients(const CascadeDesign& design, bool immediate = false) noexcept;

    /// [designing thread] The design last handed over.
    const CascadeDesign& getCoefficients() const noexcept { return lastDesign_; }

    /// [any thread] The cascade forgets the signal so far at its next receive().
    void resetState() noexcept { resetWanted_.store(true, std::memory_order_relaxed); }

    /// [audio thread] Acts on what the other threads have handed over.
    void receive() noexcept;

    /// [audio thread] Jumps to the newest design, and starts from silence.
    void restart() noexcept;

    /// [audio thread] Whether process() would do no more than run stages().
    bool isSettled() const noexcept { return rampRemaining_ == 0; }

    /// [audio thread] The sections in use. A band that is off has none, and costs nothing.
    std::span<BiquadStage> stages() noexcept { return running_.used(); }

    /// [audio thread] Filters at most kMaxRun frames in place.
    void process(std::span<StereoFrame> frames) noexcept;

    /// [audio thread] See BiquadStage::clearFaintState().
    void clearFaintState() noexcept;

private:
    struct Target {
        CascadeDesign design;
        bool immediate = false;
    };

    struct Stages {
        std::array<BiquadStage, kMaxSections> all{};
        int count = 0;

        std::span<BiquadStage> used() noexcept { return std::span(all).first(count); }
        void startFromSilence(const CascadeDesign& design) noexcept;
        void run(std::span<StereoFrame> frames) noexcept;
    };

    const CascadeDesign& target() const noexcept { return targets_.current().design; }
    void takeTarget() noexcept;
    bool isFarFromTarget() const noexcept;
    void startGlide() noexcept;
    void startFade() noexcept;
    void glide(std::span<StereoFrame> frames) noexcept;
    void fade(std::span<StereoFrame> frames) noexcept;
    void settle() noexcept;

    CascadeDesign lastDesign_;
    LatestValue<Target> targets_;
    std::atomic<bool> resetWanted_ = false;

    Stages running_;
    Stages fadingOut_;
    std::array<BiquadCoefficients, kMaxSections> glideSteps_{};
    int rampRemaining_ = 0;
    bool fading_ = false;
};

} // namespace tonalith
