#pragma once

#include "platform/effect/AudioEffect.h"

namespace tonalith {

enum PinFlag : std::int32_t { kVstPinIsActive = 1, kVstPinIsStereo = 2, kVstPinUseSpeaker = 4 };

/// The arrangement of one, two, three and four channels.
enum SpeakerArrangement { kSpeakerArrMono, kSpeakerArrStereo, kSpeakerArr30Music, kSpeakerArr40Music };

enum PlugCategory { kPlugCategUnknown, kPlugCategEffect };

/// One input or output.
struct VstPinProperties {
    std::string label;
    std::int32_t flags = 0;
    SpeakerArrangement arrangementType = kSpeakerArrMono;
};

/// An effect that also describes itself to its host.
class AudioEffectX : public AudioEffect {
public:
    using AudioEffect::AudioEffect;

    virtual std::string getVendorString() const { return {}; }
    virtual std::string getProductString() const { return {}; }
    virtual std::int32_t getVendorVersion() const { return 0; }
    virtual PlugCategory getPlugCategory() const { return kPlugCategUnknown; }

    /// Nothing when there is no such pin.
    virtual std::optional<VstPinProperties> getInputProperties(int /*index*/) const { return std::nullopt; }
    virtual std::optional<VstPinProperties> getOutputProperties(int /*index*/) const { return std::nullopt; }

    /// 1 when the effect has the named ability, else 0.
    virtual int canDo(std::string_view /*ability*/) const { return 0; }
    /// False when the effect has no bypass of its own.
    virtual bool setBypass(bool /*on*/) { return false; }
    /// 0 when the effect wants no events.
    virtual int processEvents(const void* /*events*/) { return 0; }
    /// A request that only some hosts make. 0 when it was not served.
    virtual int vendorSpecific(std::int32_t /*code*/, std::int32_t /*subCode*/, void* /*data*/,
                               float /*value*/)
    {
        return 0;
    }

protected:
    /// Tells the host that the latency has changed. True when it answers other than 0.
    bool ioChanged() { return callHost(audioMasterIOChanged) != 0; }
};

} // namespace tonalith
