#pragma once

#include <array>
#include <atomic>

namespace tonalith {

/// Passes values to the audio thread through three fixed slots, so that neither side ever waits and
/// the audio thread sees only whole values. A value that is replaced before it is taken is lost.
///
/// One designing thread at a time, and one audio thread.
template <typename T>
class LatestValue {
public:
    explicit LatestValue(const T& initial = T{}) : slots_{initial, initial, initial} {}

    /// [designing thread] The slot to fill before publish(). It holds some earlier value.
    T& draft() noexcept { return slots_[draft_]; }

    /// [designing thread] Offers the draft to the audio thread.
    void publish() noexcept
    {
        draft_ = offered_.exchange(draft_ | kFresh, std::memory_order_acq_rel) & ~kFresh;
    }

    /// [designing thread] Offers a copy of `value`.
    void publish(const T& value)
    {
        draft() = value;
        publish();
    }

    /// [audio thread] Makes the newest published value the current one. False when there is none.
    bool take() noexcept
    {
        if ((offered_.load(std::memory_order_relaxed) & kFresh) == 0)
            return false;
        current_ = offered_.exchange(current_, std::memory_order_acq_rel) & ~kFresh;
        return true;
    }

    /// [audio thread] The value last taken. Valid until the next take().
    const T& current() const noexcept { return slots_[current_]; }

private:
    static constexpr unsigned kFresh = 4; ///< Marks an offered slot that has not been taken yet.

    std::array<T, 3> slots_;
    unsigned draft_ = 0;
    std::atomic<unsigned> offered_ = 1;
    unsigned current_ = 2;
};

} // namespace tonalith
