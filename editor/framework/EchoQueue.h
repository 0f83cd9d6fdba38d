#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tonalith {

/// Something that the views have to show.
struct Echo {
    enum class Kind {
        value, ///< The controls with the tag `id` take `value`.
        update ///< The editor brings the topic `id` up to date.
    };

    Kind kind;
    int id;
    float value = 0;
};

/// Holds what other threads want shown until the window thread gets to it.
///
/// Only the newest echo of each kind and id is kept, in the order in which the kept ones came, so the queue
/// stays short however long the window is left without idle time. Its lock is never held across a call.
class EchoQueue {
public:
    /// Ids lie below this. No control has any other tag, so such an echo is dropped.
    static constexpr int kIdLimit = 1024;

    /// Makes the calling thread the window thread. Call it before reading what the views are to show: a
    /// change made meanwhile is then either read or queued.
    void open();

    /// [window thread] Drops what waits, and all that comes before the next `open`.
    void close();

    /// [any thread] Answers true when the caller is the thread of an open window and so has to show the
    /// echo itself. Either way the echo replaces an older one that still waits.
    bool post(const Echo& echo);

    /// [any thread] Whether the caller is the thread of an open window.
    bool isWindowThread();

    /// [window thread] Shows what waits. It returns even while other threads keep posting.
    void drain(const std::function<void(const Echo&)>& show);

private:
    std::size_t size();
    std::optional<Echo> takeOldest();

    std::mutex mutex_;
    std::optional<std::thread::id> windowThread_;
    std::vector<Echo> waiting_;
};

} // namespace tonalith
