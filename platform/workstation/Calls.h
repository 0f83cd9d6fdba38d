#pragma once

#include "platform/workstation/Records.h"

#include <cstdint>

/// Everything that passes between the host and the module goes through the two tables here. No
/// exception crosses in either direction.
namespace tonalith {

/// What the host offers one process. The three notices may come on any thread but the audio thread,
/// also from within a call of the host's, and must not wait for a thread that is inside the module.
struct HostCalls {
    void* context;

    /// The plug-in has moved a control. The host's own changes are not reported back.
    void (*controlChanged)(void* context, std::int32_t index, ControlValue value);
    void (*controlTouched)(void* context, std::int32_t index);
    void (*controlReleased)(void* context, std::int32_t index);

    /// [window thread]
    ErrorCode (*dispatchToken)(void* context, const WindowResizeToken* token);
};

/// The key input's source while nothing is routed to it.
inline constexpr std::int32_t kNoKeySource = -41;

struct ProcessSetup {
    std::int32_t typeCode;
    std::int32_t sampleRate;
    /// The host's number for the process, which its tokens carry.
    std::int32_t processId;
    HostCalls host;
    /// A key input with a source is one more channel, after the other inputs.
    bool hasKeyInput = false;
    std::int32_t keySource = kNoKeySource;
};

/// One instance of the plug-in. The host only ever holds a pointer to it.
class CEffectProcess;

/// What the module offers the host. Calls that name no thread may come from any but the audio thread,
/// several at once.
struct PlugInCalls {
    using Process = CEffectProcess;

    ErrorCode (*describeGroup)(GroupInfo* info);
    /// Answers kErrNotFound after the last type.
    ErrorCode (*describeType)(std::int32_t index, TypeInfo* info);

    /// [window thread] The process lives until it is destroyed, or until the module's last close.
    ErrorCode (*createProcess)(const ProcessSetup* setup, Process** process);
    /// [window thread]
    ErrorCode (*destroyProcess)(Process* process);
    ErrorCode (*describeProcess)(Process* process, ProcessInfo* info);
    ErrorCode (*answerTypeRequest)(Process* process, std::int32_t request);

    ErrorCode (*describeControl)(Process* process, std::int32_t index, ControlInfo* info);
    ErrorCode (*getControlValue)(Process* process, std::int32_t index, ControlValue* value);
    ErrorCode (*setControlValue)(Process* process, std::int32_t index, ControlValue value);
    ErrorCode (*queryControlValue)(Process* process, std::int32_t index, ControlValue value,
                                   std::int32_t kind, std::int32_t* answer);
    /// `text` has room for `maxLength` characters and a NUL.
    ErrorCode (*getValueText)(Process* process, std::int32_t index, ControlValue value, char* text,
                              std::int32_t maxLength);
    ErrorCode (*naturalToControlValue)(Process* process, std::int32_t index, double natural,
                                       ControlValue* value);
    ErrorCode (*controlValueToNatural)(Process* process, std::int32_t index, ControlValue value,
                                       double* natural);

    ErrorCode (*describeMeter)(Process* process, std::int32_t index, MeterInfo* info);
    /// `readings` has room for every meter of the process.
    ErrorCode (*fetchMeters)(Process* process, MeterReading* readings, bool* clipIndicator);
    ErrorCode (*resetMeters)(Process* process);
    ErrorCode (*getLatency)(Process* process, std::int32_t* samples);

    /// The size of the record that the next `getChunk` will write.
    ErrorCode (*getChunkSize)(Process* process, std::int32_t chunkId, std::int32_t* size);
    ErrorCode (*getChunk)(Process* process, std::int32_t chunkId, char* record, std::int32_t size);
    ErrorCode (*setChunk)(Process* process, std::int32_t chunkId, const char* record, std::int32_t size);

    /// [audio thread] Real-time types only. An output may be the same memory as its input.
    ErrorCode (*renderRealTime)(Process* process, const float* const* inputs, float* const* outputs,
                                std::int32_t frames);
    /// Offline types only, before each pass over the audio.
    ErrorCode (*prepareOfflinePass)(Process* process);
    /// [audio thread] Offline types only. One record for each channel, or null for no audio.
    ErrorCode (*renderOffline)(Process* process, ChannelRecord* inputs, ChannelRecord* outputs,
                               std::int32_t* frames);

    /// [window thread] Comes before the first port. So does every call below, on that thread.
    ErrorCode (*createView)(Process* process);
    ErrorCode (*getViewRect)(Process* process, HostRect* rect);
    /// Opens the editor in the port, or closes it when given null.
    ErrorCode (*setWindowPort)(Process* process, const WindowPort* port);
    ErrorCode (*drawView)(Process* process, const HostRect* area);
    ErrorCode (*idle)(Process* process);
    ErrorCode (*setControlHighlight)(Process* process, std::int32_t index, bool on, std::int32_t colour);
    /// `point` has x in its high half and y in its low half. The index is 0 where there is no control.
    ErrorCode (*getControlAtPoint)(Process* process, std::int32_t point, std::int32_t* index);
};

/// Changes whenever the tables or the records do.
inline constexpr std::int32_t kCallsVersion = 1;

/// The module's exports, as the host uses them. `WinPlugInOpen` and `WinPlugInClose` come in pairs on
/// the window thread; `_PI_GetRoutineDescriptor` answers null for any version but its own.
using WinPlugInOpenProc = ErrorCode();
using WinPlugInCloseProc = ErrorCode();
using GetRoutineDescriptorProc = const PlugInCalls*(std::int32_t version);

} // namespace tonalith
