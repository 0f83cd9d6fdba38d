#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace tonalith {

/// Passes whole objects to the audio thread, which never waits and never frees.
///
/// One designing thread at a time, and one audio thread.
template <typename T>
class Handover {
public:
    Handover() = default;
    Handover(const Handover&) = delete;
    Handover& operator=(const Handover&) = delete;

    ~Handover()
    {
        delete offered_.load();
        delete current_;
        collect();
    }

    /// [designing thread] Replaces anything not yet taken, and frees what the audio thread let go.
    /// The object stays alive until the next publish() at least.
    void publish(std::unique_ptr<T> next)
    {
        delete offered_.exchange(new Parcel{std::move(next)}, std::memory_order_acq_rel);
        collect();
    }

    /// [designing thread] Frees what the audio thread let go.
    void collect() noexcept
    {
        for (Parcel* parcel = retired_.exchange(nullptr, std::memory_order_acquire); parcel != nullptr;)
            delete std::exchange(parcel, parcel->nextRetired);
    }

    /// [audio thread] The newest published object, or null before the first. Valid until the next call.
    T* current() noexcept
    {
        if (offered_.load(std::memory_order_relaxed) != nullptr)
            retire(std::exchange(current_, offered_.exchange(nullptr, std::memory_order_acq_rel)));
        return current_ != nullptr ? current_->object.get() : nullptr;
    }

private:
    struct Parcel {
        std::unique_ptr<T> object;
        Parcel* nextRetired = nullptr;
    };

    void retire(Parcel* parcel) noexcept
    {
        if (parcel == nullptr)
            return;
        // Whatever is already waiting is taken back and chained on, so one store hands over all of it.
        parcel->nextRetired = retired_.exchange(nullptr, std::memory_order_relaxed);
        retired_.store(parcel, std::memory_order_release);
    }

    std::atomic<Parcel*> offered_ = nullptr;
    std::atomic<Parcel*> retired_ = nullptr;
    Parcel* current_ = nullptr;
};

} // namespace tonalith
