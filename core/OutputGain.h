#pragma once

#include <span>

namespace tonalith {

/// [audio thread] The gain after the bank. It changes at once, with one exception.
///
/// A recalled setting often has more gain because its filters have less. The filters take a while to get
/// there, so such a rise waits for them, and then glides.
class OutputGain {
public:
    static constexpr int kGlideFrames = 1000;

    void set(double factor) noexcept;

    /// Keeps the gain from rising for that many frames.
    void holdDown(int frames) noexcept { remaining_ = frames + kGlideFrames; }
    void release() noexcept { remaining_ = 0; }

    /// The second channel is as long as the first, or empty.
    void apply(std::span<double> first, std::span<double> second) noexcept;

private:
    double wanted_ = 1;
    double present_ = 1;
    int remaining_ = 0; ///< Of the wait and the glide together.
};

} // namespace tonalith
