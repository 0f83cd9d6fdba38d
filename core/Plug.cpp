/*
 * Joins the host's calls to the filter bank and the block processor. applyParameters carries the
 * parameters to the sound: it maps them to bands, lets the throttle decide whether the bank takes
 * the mode now, and sends the routing to the processor. A redesign that is held back waits for
 * onTimer or settleLatency. applyParameters and applyRouting take no lock themselves, and their
 * callers here hold mutex_. Audio, meters and value conversions do without it.
 */
#include "core/Plug.h"

#include "core/BandMapping.h"
#include "core/BlockProcessor.h"
#include "core/DefaultBank.h"
#include "core/ParameterText.h"
#include "core/SettingsStore.h"
#include "dsp/FFTEQBank.h"
#include "platform/os/Clock.h"
#include "platform/os/Resources.h"

#include <cmath>
#include <new>
#include <utility>

namespace tonalith {
namespace {

constexpr int kDigitalRebuildRate = 40;

TapPoint tapPoint(bool preEQ)
{
    return preEQ ? TapPoint::beforeEQ : TapPoint::afterEQ;
}

} // namespace

// The order matters. The editor exists before applyPreferences passes the preferences on to it,
// the store is seeded before it is read, and the bank is loaded before resume forces a design.
// Registration comes last, when the instance is complete.
Plug::Plug(audioMasterCallback audioMaster, const EditorFactory& createEditor)
    : PlugBaseJSON(std::move(audioMaster)),
      eqBank_(std::make_unique<FFTEQBank>()),
      processor_(std::make_unique<BlockProcessor>(*eqBank_))
{
    attachEditor(createEditor);
    settingsStore().seedSettingsValues(os::loadResourceText("defaults", "json").value_or(""));
    applyPreferences();
    defaultBankPath_ = loadDefaultBank(*this);
    resume();
    registerInstance(*this);
}

Plug::~Plug()
{
    unregisterInstance(*this);

    // An editor that is still open may end a gesture as it goes, so it goes while the core is whole.
    coreEditor_ = nullptr;
    setEditor(nullptr);
}

void Plug::attachEditor(const EditorFactory& createEditor)
{
    try {
        if (createEditor)
            setEditor(createEditor(*this));
    } catch (const std::bad_alloc&) {
        // The sound and the saved state need no editor.
    }
    // Null without an editor, and also for an editor that is not a CoreEditor, so each use must
    // check it.
    coreEditor_ = dynamic_cast<CoreEditor*>(getEditor());
}

bool Plug::setBypass(bool on)
{
    setParameter(kBypass, on ? 1 : 0);
    return true;
}

void Plug::expectChannels(int count)
{
    processor_->expectMono(count == 1);
}

void Plug::resume()
{
    // applyPreferences locks the same mutex again on this thread, which only a recursive mutex
    // permits.
    const Lock lock(mutex_);
    applyPreferences();
    // A gesture that was cut short must not leave its band isolated.
    listenBand_.reset();
    eqBank_->setSampleRate(getSampleRate());
    processor_->analyser().clear();
    forgetAudio();
    callHost(audioMasterWantMidi, 0, 1);
    // Forced, because the filters depend on the sample rate set above and must not wait for the
    // throttle.
    applyParameters(true);
}

void Plug::processReplacing(const float* const* inputs, float* const* outputs, int frames)
{
    processor_->process(inputs, outputs, frames);
    throttle_.countFrames(frames);
}

void Plug::processDoubleReplacing(const double* const* inputs, double* const* outputs, int frames)
{
    processor_->process(inputs, outputs, frames);
    throttle_.countFrames(frames);
}

void Plug::process(const float* const* inputs, float* const* outputs, int frames)
{
    processReplacing(inputs, outputs, frames);
}

void Plug::forgetAudio() noexcept
{
    processor_->forgetAudio();
}

int Plug::settleLatency()
{
    const Lock lock(mutex_);
    // The redesign comes first, so that the latency reported and returned is that of the new
    // design.
    if (throttle_.isPending())
        applyParameters(true);
    updateLatency();
    return eqBank_->getLatency();
}

void Plug::onTimer()
{
    // The window does not wait for another thread's redesign: there is another tick soon.
    const std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock)
        return;

    try {
        // The latency is read before the redesign below, so a change which that redesign makes is
        // reported at a later tick.
        updateLatency();
        if (throttle_.isPending())
            applyParameters(false);
    } catch (const std::bad_alloc&) {
        // The system's message loop cannot take an exception. The last design stays in use.
    }
}

float Plug::toNatural(int index, float normalised) const
{
    const float plain = kParameterDefinitions[index].toNatural(normalised);
    // At a scale of 18 dB, a plain gain of 0.5 shows as 9 dB. In the same way, a shift of 200%
    // shows a plain 1000 Hz as 2000 Hz.
    if (bandOf(kBandGainParams, index))
        return plain * parameters_.natural(kScale);
    if (bandOf(kBandFrequencyParams, index))
        return static_cast<float>(plain * shiftFactor(parameters_.natural(kFShift)));
    if (const std::optional<int> band = bandOf(kBandQParams, index); band && showTrueQ_)
        return static_cast<float>(trueQOfBand(parameters_, *band, plain));
    return plain;
}

float Plug::toNormalised(int index, float natural) const
{
    float plain = natural;
    if (bandOf(kBandGainParams, index)) {
        const float scale = parameters_.natural(kScale);
        // At scale 0 every plain gain shows as 0 dB, so there is nothing to divide back. Shift
        // needs no such check, as its range starts at 50%.
        plain = scale != 0 ? natural / scale : 0;
    } else if (bandOf(kBandFrequencyParams, index)) {
        plain = static_cast<float>(natural / shiftFactor(parameters_.natural(kFShift)));
    } else if (const std::optional<int> band = bandOf(kBandQParams, index); band && showTrueQ_) {
        // The true Q is the plain one times a factor that the Q itself does not change.
        plain = static_cast<float>(natural / trueQOfBand(parameters_, *band, 1));
    }
    return kParameterDefinitions[index].toNormalised(plain);
}

std::string Plug::formatParameterValue(int index, float normalised, bool alternate) const
{
    if (!isParameter(index))
        return {};
    return formatNatural(index, toNatural(index, normalised),
                         {.simpleNumbers = simpleNumbers_, .noteNames = alternate});
}

bool Plug::beginEdit(int index)
{
    const Lock lock(mutex_);
    std::optional<int> band = bandOf(kBandFrequencyParams, index);
    if (!band && !preferences_.autoListenIgnoresQ)
        band = bandOf(kBandQParams, index);

    if (band && parameters_.isOn(kAutoListenMode)) {
        // Set before the mapping, which reads it. The call is not forced, so the throttle may
        // leave the redesign to onTimer.
        listenBand_ = band;
        applyParameters(false);
    }
    return PlugBaseJSON::beginEdit(index);
}

bool Plug::endEdit(int index)
{
    const Lock lock(mutex_);
    // Cleared before the base class and echo run, so that a mapping made from here on no longer
    // isolates the band.
    const bool wasListening = std::exchange(listenBand_, std::nullopt).has_value();
    const bool answer = PlugBaseJSON::endEdit(index);

    // What the editor shows of the band came from the listening filter until now.
    if (isParameter(index) && (wasListening || parameters_.isOn(kAutoListenMode)))
        echo(index);
    return answer;
}

void Plug::applyPreferences()
{
    const Lock lock(mutex_);
    preferences_ = readPreferences(settingsStore());
    simpleNumbers_ = preferences_.simpleNumbers;
    showTrueQ_ = preferences_.showTrueQ;
    abAutomation_ = preferences_.abAutomation;
    processor_->meters().setBallistics(preferences_.meterType, getSampleRate());
    applyRouting();
    eqBank_->setFirLength(preferences_.firLength);
    // The editor comes last, so that it finds the new preferences in force.
    if (coreEditor_ != nullptr)
        coreEditor_->applyPreferences();
}

void Plug::setMeterPreEQ(bool preEQ)
{
    const Lock lock(mutex_);
    meterPreEQ_ = preEQ;
    applyRouting();
}

float Plug::getMeterLevel(int channel) const
{
    return static_cast<float>(processor_->meters().level(channel == 0 ? 0 : 1));
}

int Plug::getMeterChannelCount() const
{
    return parameters_.item(kStereoMode) == kStereoModeStereo && !processor_->isMono() ? 2 : 1;
}

bool Plug::isClipped() const
{
    return processor_->isClipped();
}

void Plug::setClipped(bool clipped)
{
    processor_->setClipped(clipped);
}

void Plug::copyAnalyserFrames(std::span<double> left, std::span<double> right) const
{
    processor_->analyser().copyNewest(left, right);
}

const EQ* Plug::getBandSection(int row, int channel) const
{
    return eqBank_->section(row, channel);
}

void Plug::applyParameters(bool force)
{
    // The bands are mapped on each call, admitted or not, so a redesign that was held back starts
    // from the newest values.
    mapParametersToBands(parameters_, listenBand_, preferences_.autoListen, *eqBank_);

    const auto mode = static_cast<ProcessMode>(parameters_.item(kMode));
    // This relies on the order of ProcessMode: modes before kProcessMinimumPhase take the fixed
    // rate, the others the user's preference.
    const int rate = mode < kProcessMinimumPhase ? kDigitalRebuildRate : preferences_.rebuildRate;
    if (throttle_.admit(os::tickCount(), rate, force))
        eqBank_->setMode(mode);
    applyRouting();
}

void Plug::applyRouting()
{
    const AnalyserSignal signal = preferences_.analyserSignal;
    // Listening to a band counts as a solo, so soloMode governs it too.
    const bool isSoloed = parameters_.isOn(kSolo) || listenBand_;

    // The whole routing is sent each time, so a change to any of its sources has to end in this
    // call. The gain turns from decibels into a factor: -20 dB gives 0.1.
    processor_->setRouting({
        .stereoMode = static_cast<StereoMode>(parameters_.item(kStereoMode)),
        .bypassed = parameters_.isOn(kBypass),
        .outputGain = std::pow(10.0, parameters_.heard(kGain) / 20.0),
        .solo = isSoloed ? std::optional(preferences_.soloMode) : std::nullopt,
        .meterTap = tapPoint(meterPreEQ_),
        .analyserTap =
            tapPoint(signal == kAnalyserSignalFollowsMeter ? meterPreEQ_ : signal == kAnalyserSignalPre),
        .clipThreshold = preferences_.clipThreshold,
        .recallCount = getRecallCount(),
    });
}

void Plug::updateLatency()
{
    const int latency = eqBank_->getLatency();
    // Without this comparison the host would be notified at every tick. The delay is stored before
    // ioChanged, so a host that then looks it up finds the new one.
    if (latency != getAeffect()->initialDelay) {
        setInitialDelay(latency);
        ioChanged();
    }
}

} // namespace tonalith
