/*
 * A published design is taken at the start of a block or when a ramp ends, and then either jumps,
 * glides or fades. One countdown, rampRemaining_, drives both kinds of ramp, and zero means
 * settled. Both end in settle(), which copies the current target into the running sections. The
 * target must therefore not change during a fade, or that copy would jump to a design that was
 * never faded in.
 */
#include "dsp/DF1Cascade.h"

#include <algorithm>

namespace tonalith {
namespace {

constexpr double kRampStep = 1.0 / DF1Cascade::kRampFrames;

/// The largest change of a denominator at DC that still glides. It is about an octave of the poles.
constexpr double kMaxGlideRatio = 4.0;

// Compares 1 + a1 + a2, which is positive for a stable section. Sums of 0.01 and 0.04 still glide,
// while 0.01 and 0.05 are far apart. Unity has a sum of 1, so a section that goes from unity to
// 0.01 fades.
bool isFarApart(const BiquadCoefficients& from, const BiquadCoefficients& to)
{
    const double before = 1.0 + from.a1 + from.a2;
    const double after = 1.0 + to.a1 + to.a2;
    return std::max(before, after) > kMaxGlideRatio * std::min(before, after);
}

BiquadCoefficients glideStep(const BiquadCoefficients& from, const BiquadCoefficients& to)
{
    return {(to.b0 - from.b0) * kRampStep, (to.b1 - from.b1) * kRampStep, (to.b2 - from.b2) * kRampStep,
            (to.a1 - from.a1) * kRampStep, (to.a2 - from.a2) * kRampStep};
}

} // namespace

void DF1Cascade::Stages::startFromSilence(const CascadeDesign& design) noexcept
{
    for (int s = 0; s < kMaxSections; ++s)
        all[s] = {design.sections[s]};
    count = design.count;
}

void DF1Cascade::Stages::run(std::span<StereoFrame> frames) noexcept
{
    std::array<BiquadStage*, kMaxSections> pointers{};
    std::transform(all.begin(), all.end(), pointers.begin(), [](BiquadStage& stage) { return &stage; });
    runStages(std::span(pointers).first(count), frames);
}

void DF1Cascade::setTargetCoefficients(const CascadeDesign& design, bool immediate) noexcept
{
    lastDesign_ = design;
    targets_.publish({design, immediate});
}

void DF1Cascade::receive() noexcept
{
    // The plain load spares most blocks the costlier exchange, which takes the request and clears
    // it in one step.
    if (resetWanted_.load(std::memory_order_relaxed) && resetWanted_.exchange(false)) {
        for (int s = 0; s < kMaxSections; ++s) {
            running_.all[s].clear();
            fadingOut_.all[s].clear();
        }
    }
    if (!fading_)
        takeTarget();
}

void DF1Cascade::restart() noexcept
{
    // The answer does not matter here: with nothing new, the current target is settled and
    // restarted all the same.
    targets_.take();
    settle();
    running_.startFromSilence(target());
}

void DF1Cascade::process(std::span<StereoFrame> frames) noexcept
{
    // A ramp can end inside a run. With runs of 128 frames, the eighth has 104 left to ramp; a
    // design that waited then starts on the other 24, or else the settled filter runs them.
    while (!isSettled() && !frames.empty()) {
        const int count = std::min(rampRemaining_, static_cast<int>(frames.size()));
        if (fading_)
            fade(frames.first(count));
        else
            glide(frames.first(count));
        frames = frames.subspan(count);
        rampRemaining_ -= count;
        if (isSettled()) {
            settle();
            takeTarget();
        }
    }
    running_.run(frames);
}

void DF1Cascade::clearFaintState() noexcept
{
    for (BiquadStage& stage : running_.used())
        stage.clearFaintState();
    for (BiquadStage& stage : fadingOut_.used())
        stage.clearFaintState();
}

void DF1Cascade::takeTarget() noexcept
{
    if (!targets_.take())
        return;
    if (targets_.current().immediate)
        settle();
    else if (isFarFromTarget())
        startFade();
    else
        startGlide();
}

bool DF1Cascade::isFarFromTarget() const noexcept
{
    for (int s = 0; s < kMaxSections; ++s) {
        if (isFarApart(running_.all[s].coefficients, target().sections[s]))
            return true;
    }
    return false;
}

void DF1Cascade::startGlide() noexcept
{
    // A section that only one end has glides from or to unity.
    running_.count = std::max(running_.count, target().count);
    for (int s = 0; s < running_.count; ++s)
        glideSteps_[s] = glideStep(running_.all[s].coefficients, target().sections[s]);
    rampRemaining_ = running_.count > 0 ? kRampFrames : 0;
}

void DF1Cascade::startFade() noexcept
{
    // The copy takes the signal history along, so the old filter carries on unbroken, even from
    // halfway through a glide.
    fadingOut_ = running_;
    running_.startFromSilence(target());
    rampRemaining_ = kRampFrames;
    fading_ = true;
}

void DF1Cascade::glide(std::span<StereoFrame> frames) noexcept
{
    for (int s = 0; s < running_.count; ++s)
        running_.all[s].glide(frames, target().sections[s], glideSteps_[s], rampRemaining_);
}

void DF1Cascade::fade(std::span<StereoFrame> frames) noexcept
{
    const int count = static_cast<int>(frames.size());
    // This relies on process() lowering rampRemaining_ only after the call. The share starts at
    // 1000 / 1000 and is 1 / 1000 in the last frame, so the new filter's first input is silence.
    const auto oldShare = [this](int frame) { return (rampRemaining_ - frame) * kRampStep; };

    std::array<StereoFrame, kMaxRun> old;
    for (int i = 0; i < count; ++i) {
        old[i] = frames[i];
        for (double& sample : frames[i])
            sample *= 1.0 - oldShare(i);
    }
    fadingOut_.run(std::span(old).first(count));
    running_.run(frames);
    for (int i = 0; i < count; ++i) {
        frames[i][0] += oldShare(i) * old[i][0];
        frames[i][1] += oldShare(i) * old[i][1];
    }
}

void DF1Cascade::settle() noexcept
{
    running_.count = target().count;
    for (int s = 0; s < kMaxSections; ++s) {
        // After a glide this replaces the summed steps by the exact target, so no rounding error
        // is left. Sections that drop out are cleared, to start without old history when they are
        // next used.
        running_.all[s].coefficients = target().sections[s];
        if (s >= running_.count)
            running_.all[s].clear();
    }
    fadingOut_.count = 0;
    rampRemaining_ = 0;
    fading_ = false;
}

} // namespace tonalith
