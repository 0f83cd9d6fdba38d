#pragma once

namespace tonalith::app {

/// While one exists, SIGINT and SIGTERM only ask the program to stop, so that it can tidy up. A second
/// signal of the same kind ends it at once.
class StopRequest {
public:
    StopRequest();
    ~StopRequest();

    StopRequest(const StopRequest&) = delete;
    StopRequest& operator=(const StopRequest&) = delete;

    /// [any thread]
    bool wasMade() const noexcept;
};

} // namespace tonalith::app
