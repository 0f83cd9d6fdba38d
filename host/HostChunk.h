#pragma once

#include <mutex>
#include <optional>
#include <span>
#include <string>

namespace tonalith {

class Plug;

/// Carries the core's saved state in and out of the host's chunk records. Any threads but the audio
/// thread may call at once. Failures are thrown as `CDAEError`.
class HostChunk {
public:
    explicit HostChunk(Plug& plugIn) : plugIn_(plugIn) {}

    /// The size of the record that `write` needs next. The state is kept as it is now, since a change
    /// in between could make it outgrow that record.
    int measure();

    void write(std::span<char> record);

    /// A record that is refused changes nothing. The host is told nothing of the loaded values, so the
    /// caller must show them in the host's controls.
    void read(std::span<const char> record);

private:
    std::optional<std::string> exchangeMeasured(std::optional<std::string> next);

    Plug& plugIn_;
    /// Never held during a call to the core.
    std::mutex mutex_;
    std::optional<std::string> measured_;
};

} // namespace tonalith
