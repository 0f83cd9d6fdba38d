#pragma once

#include <atomic>

namespace tonalith {

/// A single setting or reading that two threads touch. It orders nothing else, and costs what a plain
/// variable costs.
template <typename T>
class Relaxed {
public:
    static_assert(std::atomic<T>::is_always_lock_free);

    Relaxed(T value = T{}) noexcept : value_(value) {}

    Relaxed& operator=(T value) noexcept
    {
        value_.store(value, std::memory_order_relaxed);
        return *this;
    }

    T get() const noexcept { return value_.load(std::memory_order_relaxed); }
    operator T() const noexcept { return get(); }

private:
    std::atomic<T> value_;
};

} // namespace tonalith
