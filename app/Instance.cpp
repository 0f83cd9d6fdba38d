/*
 * Wraps the plug-in's table of routines for one process: calls go out through `call`, `check`
 * turns a refusal into an exception, and `ask` adds the address of a result. Calls come back
 * through the table from `hostCalls`, whose context is this object, and reach the listener or the
 * resize handler. The description fetched on construction gives later calls the chunk's id and the
 * counts of controls and meters.
 */
#include "app/Instance.h"

#include "app/Failure.h"
#include "platform/workstation/Guard.h"

#include <array>
#include <cstring>

namespace tonalith::app {
namespace {

constexpr int kLongestValueText = 63;

std::int32_t nextProcessId = 1;

// A zeroed record of `size` bytes that begins with its own size; `size` must be at least 4.
std::string makeRecord(std::int32_t size)
{
    std::string record(size, '\0');
    std::memcpy(record.data(), &size, sizeof size);
    return record;
}

} // namespace

template <typename Result, typename Routine, typename... Arguments>
Result Instance::ask(Routine routine, Arguments... arguments) const
{
    Result result{};
    check(call(routine, arguments..., &result));
    return result;
}

// The process gets `this` as its context while the constructor still runs. The listener, the
// resize handler and the id are set before the body, so a call back finds them ready.
Instance::Instance(const EffectType& type, int sampleRate, AutomationListener listener)
    : calls_(type.calls), type_(type.info), listener_(std::move(listener)), id_(nextProcessId++)
{
    const ProcessSetup setup{type_.code, sampleRate, id_, hostCalls()};
    check(calls_.createProcess(&setup, &process_));
    info_ = ask<ProcessInfo>(&PlugInCalls::describeProcess);
}

Instance::~Instance()
{
    calls_.destroyProcess(process_);
}

// The notice is a template argument, so each instantiation is a plain function that fits the table
// and finds its object through the context. An empty function is skipped, since calling it would
// throw.
template <auto notice, typename... Arguments>
void Instance::notify(void* instance, Arguments... arguments)
{
    if (const auto& listener = static_cast<Instance*>(instance)->listener_.*notice)
        listener(arguments...);
}

HostCalls Instance::hostCalls()
{
    return {
        .context = this,
        .controlChanged = notify<&AutomationListener::changed>,
        .controlTouched = notify<&AutomationListener::touched>,
        .controlReleased = notify<&AutomationListener::released>,
        .dispatchToken =
            [](void* instance, const WindowResizeToken* token) {
                return static_cast<Instance*>(instance)->receive(*token);
            },
    };
}

// Takes only a token that equals the one made from this instance's id, and refuses any other. With
// no handler set it still answers success.
ErrorCode Instance::receive(const WindowResizeToken& token) noexcept
{
    if (token != WindowResizeToken(id_))
        return kErrNotSupported;
    return onResize_ ? guarded([this] { onResize_(); }) : kNoError;
}

ControlInfo Instance::describeControl(int control) const
{
    return ask<ControlInfo>(&PlugInCalls::describeControl, control);
}

int Instance::findControl(std::string_view name) const
{
    for (int control = 1; control <= info_.controlCount; ++control) {
        if (describeControl(control).name == name)
            return control;
    }
    throw Failure("there is no control \"" + std::string(name) + "\" (\"tonalith info\" lists them)");
}

ControlValue Instance::getValue(int control) const
{
    return ask<ControlValue>(&PlugInCalls::getControlValue, control);
}

void Instance::setValue(int control, ControlValue value)
{
    check(call(&PlugInCalls::setControlValue, control, value));
}

std::string Instance::textOf(int control, ControlValue value) const
{
    // The array has one byte more than the plug-in is told of and starts as zeros, so a text that
    // fills all 63 still ends.
    std::array<char, kLongestValueText + 1> text{};
    check(call(&PlugInCalls::getValueText, control, value, text.data(), kLongestValueText));
    return text.data();
}

double Instance::toNatural(int control, ControlValue value) const
{
    return ask<double>(&PlugInCalls::controlValueToNatural, control, value);
}

ControlValue Instance::toControlValue(int control, double natural) const
{
    return ask<ControlValue>(&PlugInCalls::naturalToControlValue, control, natural);
}

std::string Instance::saveState()
{
    const std::scoped_lock lock(saving_);
    const auto size = ask<std::int32_t>(&PlugInCalls::getChunkSize, info_.chunkId);
    std::string record = makeRecord(size);
    check(call(&PlugInCalls::getChunk, info_.chunkId, record.data(), size));
    return record.substr(kHostChunkHeaderSize);
}

void Instance::loadState(std::string_view state)
{
    // The plug-in takes a whole record, so the header that `saveState` cuts off is put back: the
    // total size in front, zeros in the rest.
    const auto size = static_cast<std::int32_t>(kHostChunkHeaderSize + state.size());
    std::string record = makeRecord(size);
    state.copy(record.data() + kHostChunkHeaderSize, state.size());
    check(call(&PlugInCalls::setChunk, info_.chunkId, record.data(), size));
}

MeterState Instance::meters()
{
    MeterState state{std::vector<MeterReading>(info_.meterCount)};
    check(call(&PlugInCalls::fetchMeters, state.readings.data(), &state.clipIndicator));
    return state;
}

void Instance::resetMeters()
{
    check(call(&PlugInCalls::resetMeters));
}

int Instance::latency()
{
    return ask<std::int32_t>(&PlugInCalls::getLatency);
}

void Instance::prepareOfflinePass()
{
    check(call(&PlugInCalls::prepareOfflinePass));
}

void Instance::render(const float* const* inputs, float* const* outputs, int frames)
{
    if (type_.kind == TypeKind::realTime) {
        check(call(&PlugInCalls::renderRealTime, inputs, outputs, frames));
        return;
    }
    // Two records limit an offline type to two channels here. The frames rendered come back as the
    // call's result, and any count but a whole block is an error.
    std::array<ChannelRecord, 2> inputRecords{};
    std::array<ChannelRecord, 2> outputRecords{};
    for (int channel = 0; channel < channels(); ++channel) {
        // A record has one type for both directions. The process only reads its inputs.
        inputRecords[channel] = {const_cast<float*>(inputs[channel]), frames};
        outputRecords[channel] = {outputs[channel], 0};
    }
    if (ask<std::int32_t>(&PlugInCalls::renderOffline, inputRecords.data(), outputRecords.data()) != frames)
        throw Failure("the plug-in did not render a whole block");
}

} // namespace tonalith::app
