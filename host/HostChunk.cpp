/*
 * Frames the core's state as a record: a 32-bit size that counts the header too, and the state's
 * bytes after the header. measure() leaves a copy of the state for the next write(), which uses it
 * up. read() checks the size before the core gets the bytes.
 */
#include "host/HostChunk.h"

#include "core/Plug.h"
#include "platform/workstation/CDAEError.h"

#include <cstring>
#include <utility>

namespace tonalith {
namespace {

std::int32_t recordSizeFor(const std::string& state)
{
    return static_cast<std::int32_t>(kHostChunkHeaderSize + state.size());
}

void require(bool condition)
{
    if (!condition)
        throw CDAEError(kErrUnexpected);
}

} // namespace

int HostChunk::measure()
{
    std::string state = plugIn_.copyChunk(false);
    const int size = recordSizeFor(state);
    exchangeMeasured(std::move(state));
    return size;
}

void HostChunk::write(std::span<char> record)
{
    std::optional<std::string> state = exchangeMeasured(std::nullopt);
    // Without a measure() since the last write, the state is copied now, and may be larger than
    // the one last measured.
    if (!state)
        state = plugIn_.copyChunk(false);

    const std::int32_t size = recordSizeFor(*state);
    // Checked before the first byte is copied, so a record that is too small stays untouched.
    require(size <= std::ssize(record));
    std::memcpy(record.data(), &size, sizeof size);
    state->copy(record.data() + kHostChunkHeaderSize, state->size());
}

void HostChunk::read(std::span<const char> record)
{
    require(std::ssize(record) >= kHostChunkHeaderSize);
    std::int32_t size = 0;
    std::memcpy(&size, record.data(), sizeof size);
    // A record may be longer than its contents, and the rest is ignored.
    require(size >= kHostChunkHeaderSize && size <= std::ssize(record));
    // The host's controls take the loaded values from the process afterwards. Told of each, a host that
    // writes automation would record every control whenever a session opens.
    constexpr bool kTellHost = false;
    require(
        plugIn_.loadChunk({record.data() + kHostChunkHeaderSize, record.data() + size}, false, kTellHost));
}

std::optional<std::string> HostChunk::exchangeMeasured(std::optional<std::string> next)
{
    const std::scoped_lock lock(mutex_);
    return std::exchange(measured_, std::move(next));
}

} // namespace tonalith
