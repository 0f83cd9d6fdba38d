#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

/// The plain values that the host and the module exchange. Texts belong to the module, and last as
/// long as the thing that they describe.
namespace tonalith {

/// 0 is success and failures are negative.
using ErrorCode = std::int16_t;

inline constexpr ErrorCode kNoError = 0;
/// The group is not open, or has no such type, control or meter.
inline constexpr ErrorCode kErrNotFound = -7001;
inline constexpr ErrorCode kErrGroupCreation = -7003;
inline constexpr ErrorCode kErrNotSupported = -7304;
inline constexpr ErrorCode kErrUnexpected = -7401;
inline constexpr ErrorCode kErrOutOfMemory = -9006;

/// Four characters as one number, the first in the most significant byte.
constexpr std::int32_t hostCode(std::string_view fourCharacters)
{
    std::uint32_t code = 0;
    for (char character : fourCharacters)
        code = code << 8 | static_cast<unsigned char>(character);
    return static_cast<std::int32_t>(code);
}

/// A position in a control's range, which is spread over all 32 bits.
using ControlValue = std::int32_t;

inline constexpr ControlValue kControlBottom = std::numeric_limits<ControlValue>::min();
inline constexpr ControlValue kControlTop = std::numeric_limits<ControlValue>::max();
inline constexpr double kControlSpan = double{kControlTop} - double{kControlBottom};

constexpr bool isSwitchedOn(ControlValue value)
{
    return value >= 0;
}

/// Bit n stands for the capability with id n.
using CapabilitySet = std::uint64_t;

template <typename... Ids>
constexpr CapabilitySet capabilitySet(Ids... ids)
{
    return (CapabilitySet{0} | ... | (CapabilitySet{1} << ids));
}

/// Each text of names holds a long name, a newline and a short name.
struct GroupInfo {
    const char* manufacturerNames;
    std::int32_t manufacturerId;
    const char* productNames;
    std::int32_t version;
    CapabilitySet capabilities;
};

enum class TypeKind : std::int32_t { offline = 2, realTime = 3 };

enum class ChannelFormat : std::int32_t { mono, stereo };

constexpr int channelCountOfFormat(ChannelFormat format)
{
    return format == ChannelFormat::stereo ? 2 : 1;
}

struct TypeInfo {
    std::int32_t code;
    TypeKind kind;
    const char* names;
    std::int32_t plugInId;
    ChannelFormat inputFormat;
    ChannelFormat outputFormat;
    ChannelFormat sideFormat;
    std::int32_t attributes;
    CapabilitySet capabilities;
};

struct ProcessInfo {
    /// Controls are numbered from 1, meters from 0.
    std::int32_t controlCount;
    std::int32_t meterCount;
    /// The control that the host shows as its own bypass switch, or 0.
    std::int32_t masterBypassControl;
    /// The chunk that holds the settings, or 0 and an empty name.
    std::int32_t chunkId;
    const char* chunkName;
};

struct ControlInfo {
    std::int32_t id;
    const char* name;
    bool isDiscrete;
    std::int32_t stepCount;
    /// The natural values at the two ends. A continuous control may scale them by other controls.
    double minimum;
    double maximum;
    ControlValue defaultValue;
};

/// The kind of `queryControlValue` that asks whether a value means "on".
inline constexpr std::int32_t kQuerySwitchState = 1;

enum class MeterKind : std::int32_t { level = 1, gainReduction = 2 };

struct MeterInfo {
    const char* name;
    MeterKind kind;
    bool growsDownward;
};

struct MeterReading {
    /// Full scale is 2^31.
    std::int32_t value;
    bool clipped;
};

/// A chunk record is this header, then the plug-in's bytes. The header begins with the size of the
/// whole record as an int32, and the rest of it is the host's.
inline constexpr int kHostChunkHeaderSize = 56;

/// One channel of an offline block. The process lowers an input's count by what it has consumed, and
/// sets an output's count to what it has produced.
struct ChannelRecord {
    float* samples;
    std::int32_t count;
};

struct HostRect {
    std::int16_t top;
    std::int16_t left;
    std::int16_t bottom;
    std::int16_t right;
};

/// The part of the host's window that the editor may use. A negative top leaves that much room above
/// it for the host's own controls.
struct WindowPort {
    void* window;
    HostRect bounds;
};

/// Asks the host to fit its window to the process's view again.
struct WindowResizeToken {
    static constexpr std::int16_t kSize = 38;

    explicit WindowResizeToken(std::int32_t processId) : sender(processId), subject(processId) {}

    bool operator==(const WindowResizeToken&) const = default;

    std::int32_t sender;
    std::int32_t action = hostCode("SETV");
    std::int32_t property = hostCode("WNRS");
    std::int32_t owner = hostCode("DGDN");
    std::int32_t subjectKind = hostCode("Proc");
    std::int32_t subject;
    std::array<std::int32_t, 3> unused{};
    std::int16_t size = kSize;
};

} // namespace tonalith
