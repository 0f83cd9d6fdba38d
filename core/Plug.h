#pragma once

#include "core/InstanceTimer.h"
#include "core/PlugBaseJSON.h"
#include "core/Preferences.h"
#include "core/RebuildThrottle.h"

#include <filesystem>
#include <memory>
#include <span>

namespace tonalith {

class BlockProcessor;
class EQ;
class FFTEQBank;

/// The equaliser: one instance of the plug-in, ready for audio as soon as it is made.
///
/// Make and destroy it on the window thread. PlugBase says who else may call.
class Plug final : public PlugBaseJSON, public TimerClient {
public:
    /// Reads the preferences and loads the default bank, so the host is called before this returns.
    explicit Plug(audioMasterCallback audioMaster = {}, const EditorFactory& createEditor = {});
    ~Plug() override;

    std::string getProductString() const override { return "Tonalith"; }
    std::int32_t getVendorVersion() const override { return 1; }
    int canDo(std::string_view ability) const override { return ability == "bypass" ? 1 : 0; }
    bool usesHostChannelCount() const { return false; }
    bool setBypass(bool on) override;

    /// [before any audio] Tells the meters how many channels to show until the first block does.
    void expectChannels(int count);

    /// Takes up the preferences and the sample rate, and starts from silence.
    void resume() override;

    /// [audio thread] A null second output makes the block mono. All three replace the output.
    void processReplacing(const float* const* inputs, float* const* outputs, int frames) override;
    void processDoubleReplacing(const double* const* inputs, double* const* outputs, int frames) override;
    void process(const float* const* inputs, float* const* outputs, int frames) override;

    /// [any thread, the audio thread too] The meters drop, and the next block starts from silence. It costs
    /// next to nothing, so a host may call it for every block that it leads past the plug-in.
    void forgetAudio() noexcept;

    /// Carries out a redesign that is being held back, and answers the latency in frames from now on.
    int settleLatency();
    /// Reports a changed latency, and carries out a redesign that has waited long enough.
    void onTimer() override;

    /// A band's gain is shown times kScale, its frequency times kFShift, and its Q as the true Q if the
    /// user prefers. Each way back divides by the same factor, so a typed value is the one then shown.
    float toNatural(int index, float normalised) const override;
    float toNormalised(int index, float natural) const override;
    std::string formatParameterValue(int index, float normalised, bool alternate) const override;

    /// With AutoListen on, a gesture on a band's frequency or Q isolates that band until any gesture ends.
    bool beginEdit(int index) override;
    bool endEdit(int index) override;

    /// Reads the preferences again, then has the editor do the same.
    void applyPreferences();
    void setMeterPreEQ(bool preEQ);
    /// [lock-free] Where "Default Bank.tlx" is, or would be.
    const std::filesystem::path& getDefaultBankPath() const { return defaultBankPath_; }

    /// [lock-free] The envelope of channel 0 or of the other one. 1 is full scale.
    float getMeterLevel(int channel) const;
    /// [lock-free] 2 while both channels of a stereo signal are processed, else 1.
    int getMeterChannelCount() const;
    /// -1: there is no such meter.
    float getGainReduction(int /*channel*/) const { return -1; }
    /// [lock-free] The flag stays set until it is cleared.
    bool isClipped() const;
    void setClipped(bool clipped);
    /// [lock-free] Fills both spans, of one length up to 8192, with the newest frames, oldest first.
    void copyAnalyserFrames(std::span<double> left, std::span<double> right) const;
    /// [lock-free] Null outside rows 0 to 8 and channels 0 and 1.
    const EQ* getBandSection(int row, int channel) const;

private:
    void applyParameters(bool force) override;
    void applyRouting();
    void updateLatency();
    void attachEditor(const EditorFactory& createEditor);

    std::unique_ptr<FFTEQBank> eqBank_;
    std::unique_ptr<BlockProcessor> processor_;
    RebuildThrottle throttle_;
    Preferences preferences_;
    Relaxed<bool> simpleNumbers_; ///< The two preferences that are read without the lock.
    Relaxed<bool> showTrueQ_;
    bool meterPreEQ_ = false;
    std::optional<int> listenBand_; ///< The band that AutoListen isolates.
    std::filesystem::path defaultBankPath_;
};

} // namespace tonalith
