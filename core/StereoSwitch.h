#pragma once

#include "core/Tags.h"

namespace tonalith {

/// [audio thread] Follows a change of stereo mode through the bank's delay. What is on its way through must
/// be decoded as it was encoded, or mid would come out as left, and left as right.
class StereoSwitch {
public:
    /// Answers how many of the next `frames` share one pair of modes, and moves on by them. A mode that is
    /// wanted during a change waits for its end.
    int advance(StereoMode wanted, int latency, int frames) noexcept;

    /// Nothing is on its way any more.
    void reset() noexcept { latency_ = kUnknown; }

    /// The modes of the frames that go into the bank, and of those that come out.
    StereoMode entering() const noexcept { return entering_; }
    StereoMode leaving() const noexcept { return leaving_; }

private:
    static constexpr int kUnknown = -1;

    StereoMode entering_ = kStereoModeStereo;
    StereoMode leaving_ = kStereoModeStereo;
    int latency_ = kUnknown;
    int remaining_ = 0; ///< Frames until the entering mode comes out.
};

} // namespace tonalith
