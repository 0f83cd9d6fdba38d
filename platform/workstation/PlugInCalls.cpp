/*
 * Fills the table of function pointers through which the host reaches the module. Each plain
 * function here does the work of one call, writes its answer through the host's pointer and throws
 * on failure. The table holds `entry` wrappers of them, in which `guarded` turns an exception into
 * an error code. Calls about the group, and those that make or destroy a process, go through
 * `currentPlugInGroup`, which throws while no group is open. The others go straight to the process
 * that the host passes in.
 */
#include "platform/workstation/Guard.h"
#include "platform/workstation/StartUp.h"

#include <algorithm>
#include <cmath>

namespace tonalith {
namespace {

using Process = PlugInCalls::Process;
using std::int32_t;

// A null pointer gives an empty span whatever the count says. A negative count becomes 0, since -1
// cast to `std::size_t` would be the largest length there is.
template <typename Element>
std::span<Element> spanOf(Element* first, int count)
{
    return {first, first ? static_cast<std::size_t>(std::max(count, 0)) : 0};
}

void describeGroup(GroupInfo* info)
{
    *info = currentPlugInGroup().describe();
}

void describeType(int32_t index, TypeInfo* info)
{
    *info = currentPlugInGroup().describeType(index);
}

void createProcess(const ProcessSetup* setup, Process** process)
{
    *process = &currentPlugInGroup().createProcess(*setup);
}

void destroyProcess(Process* process)
{
    currentPlugInGroup().destroyProcess(process);
}

void describeProcess(Process* process, ProcessInfo* info)
{
    *info = process->describe();
}

void answerTypeRequest(Process* process, int32_t request)
{
    // This method of the process returns its failure where others throw. Throwing the code here
    // lets `guarded` hand the same number to the host.
    if (const ErrorCode answer = process->answerTypeRequest(request); answer != kNoError)
        throw CDAEError(answer);
}

void describeControl(Process* process, int32_t index, ControlInfo* info)
{
    *info = process->getControl(index).describe();
}

void getControlValue(Process* process, int32_t index, ControlValue* value)
{
    *value = process->getControl(index).getCurrentValue();
}

void setControlValue(Process* process, int32_t index, ControlValue value)
{
    process->storeControlValue(index, value);
}

void queryControlValue(Process* process, int32_t index, ControlValue value, int32_t kind, int32_t* answer)
{
    *answer = process->queryControlValue(index, value, kind);
}

void getValueText(Process* process, int32_t index, ControlValue value, char* text, int32_t maxLength)
{
    // `copy` writes at most `maxLength` characters and returns how many, which is also where the
    // NUL goes. With room for 4, "12.5 dB" becomes "12.5" and the NUL lands in `text[4]`. A
    // negative length counts as 0 and leaves just the NUL.
    const std::string whole = process->getControl(index).getValueText(value);
    text[whole.copy(text, std::max(maxLength, 0))] = '\0';
}

void naturalToControlValue(Process* process, int32_t index, double natural, ControlValue* value)
{
    // Comparisons with NaN are false, so a range check further down could let it through, and it
    // has no defined conversion to an integer.
    if (std::isnan(natural))
        throw CDAEError(kErrNotSupported);
    *value = process->getControl(index).naturalToControlValue(natural);
}

void controlValueToNatural(Process* process, int32_t index, ControlValue value, double* natural)
{
    *natural = process->getControl(index).controlValueToNatural(value);
}

void describeMeter(Process* process, int32_t index, MeterInfo* info)
{
    const auto meters = process->getMeters();
    // `std::ssize` is signed, so a negative index is compared as it stands and refused before the
    // access.
    if (index < 0 || index >= std::ssize(meters))
        throw CDAEError(kErrNotFound);
    *info = {meters[index].name.c_str(), meters[index].kind, meters[index].growsDownward};
}

void fetchMeters(Process* process, MeterReading* readings, bool* clipIndicator)
{
    // The span takes its length from the process, so the host's array must hold that many
    // readings. The clip indicator is read after the update, not before it.
    process->updateMeters({readings, process->getMeters().size()});
    *clipIndicator = process->getClipIndicator();
}

void resetMeters(Process* process)
{
    process->resetMeters();
}

void getLatency(Process* process, int32_t* samples)
{
    *samples = process->getLatency();
}

void getChunkSize(Process* process, int32_t chunkId, int32_t* size)
{
    *size = process->getHostChunkSize(chunkId);
}

void getChunk(Process* process, int32_t chunkId, char* record, int32_t size)
{
    process->getHostChunk(chunkId, spanOf(record, size));
}

void setChunk(Process* process, int32_t chunkId, const char* record, int32_t size)
{
    process->setHostChunk(chunkId, spanOf(record, size));
}

// Picks the real-time or the offline side of a process. The cast yields null for the other kind,
// and for a null process too, so both end as `kErrNotSupported`.
template <typename Kind>
Kind& as(Process* process)
{
    auto* kind = dynamic_cast<Kind*>(process);
    if (!kind)
        throw CDAEError(kErrNotSupported);
    return *kind;
}

void renderRealTime(Process* process, const float* const* inputs, float* const* outputs, int32_t frames)
{
    as<CEffectProcessRTAS>(process).render(inputs, outputs, std::max(frames, 0));
}

void prepareOfflinePass(Process* process)
{
    as<CEffectProcessAS>(process).prepareOfflinePass();
}

// The channel counts are the process's own, so an array that is not null must have a record for
// each channel. The check of the kind runs before the counts are read.
void renderOffline(Process* process, ChannelRecord* inputs, ChannelRecord* outputs, int32_t* frames)
{
    *frames = as<CEffectProcessAS>(process).render(spanOf(inputs, process->getInputCount()),
                                                   spanOf(outputs, process->getOutputCount()));
}

void createView(Process* process)
{
    process->attachView();
}

void getViewRect(Process* process, HostRect* rect)
{
    *rect = process->getViewRect();
}

void setWindowPort(Process* process, const WindowPort* port)
{
    process->setWindowPort(port);
}

void drawView(Process* process, const HostRect* area)
{
    // Unlike the port above, the area must not be null, as it is dereferenced here.
    process->drawView(*area);
}

void idle(Process* process)
{
    process->idle();
}

void setControlHighlight(Process* process, int32_t index, bool on, int32_t colour)
{
    process->setControlHighlight(index, on, colour);
}

void getControlAtPoint(Process* process, int32_t point, int32_t* index)
{
    *index = process->getControlAtPoint(point);
}

/// `routine` inside the guard. The table's field supplies the arguments' types.
template <auto routine, typename... Arguments>
ErrorCode entry(Arguments... arguments)
{
    // Capturing by reference is enough because `guarded` runs the lambda before it returns.
    return guarded([&] { routine(arguments...); });
}

// The initialisers must keep the order in which `PlugInCalls` declares its fields. A field without
// a line here would be a null pointer.
constexpr PlugInCalls kCalls{
    .describeGroup = entry<describeGroup>,
    .describeType = entry<describeType>,
    .createProcess = entry<createProcess>,
    .destroyProcess = entry<destroyProcess>,
    .describeProcess = entry<describeProcess>,
    .answerTypeRequest = entry<answerTypeRequest>,
    .describeControl = entry<describeControl>,
    .getControlValue = entry<getControlValue>,
    .setControlValue = entry<setControlValue>,
    .queryControlValue = entry<queryControlValue>,
    .getValueText = entry<getValueText>,
    .naturalToControlValue = entry<naturalToControlValue>,
    .controlValueToNatural = entry<controlValueToNatural>,
    .describeMeter = entry<describeMeter>,
    .fetchMeters = entry<fetchMeters>,
    .resetMeters = entry<resetMeters>,
    .getLatency = entry<getLatency>,
    .getChunkSize = entry<getChunkSize>,
    .getChunk = entry<getChunk>,
    .setChunk = entry<setChunk>,
    .renderRealTime = entry<renderRealTime>,
    .prepareOfflinePass = entry<prepareOfflinePass>,
    .renderOffline = entry<renderOffline>,
    .createView = entry<createView>,
    .getViewRect = entry<getViewRect>,
    .setWindowPort = entry<setWindowPort>,
    .drawView = entry<drawView>,
    .idle = entry<idle>,
    .setControlHighlight = entry<setControlHighlight>,
    .getControlAtPoint = entry<getControlAtPoint>,
};

} // namespace

const PlugInCalls* getPlugInCalls(std::int32_t version) noexcept
{
    // The match is exact, because the host finds each call by its place in the table. The table is
    // a constant, so asking for it needs no open group.
    return version == kCallsVersion ? &kCalls : nullptr;
}

} // namespace tonalith
