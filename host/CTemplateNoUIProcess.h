#pragma once

#include "host/CreatePlug.h"
#include "host/HostChunk.h"
#include "host/ITemplateProcess.h"
#include "platform/workstation/CEffectProcess.h"

#include <atomic>
#include <memory>
#include <vector>

namespace tonalith {

class CTemplateCustomUI;
class ParameterControl;

/// One instance of the plug-in inside the host: a core, with its parameters as host controls, its
/// meters, its saved state and its editor. The real-time and the offline process add the audio.
class CTemplateNoUIProcess : public ITemplateProcess, public virtual CEffectProcess {
public:
    ~CTemplateNoUIProcess() override;

    ErrorCode answerTypeRequest(int /*request*/) override { return kNoError; }
    int queryControlValue(int index, ControlValue value, int kind) const override;

    int getHostChunkSize(std::int32_t chunkId) override;
    void getHostChunk(std::int32_t chunkId, std::span<char> record) override;
    void setHostChunk(std::int32_t chunkId, std::span<const char> record) override;

    AEffEditor* getEditor() const override { return plugIn_->getEditor(); }
    ErrorCode requestResize() override;
    HostRect getViewRect() override;
    void setWindowPort(const WindowPort* port) override;
    void idle() override;
    void setControlHighlight(int index, bool on, int colour) override;
    int getControlAtPoint(std::int32_t point) override;

protected:
    /// What the core answers for a meter that it does not have.
    static constexpr float kNoMeter = -1;
    static constexpr int kMaxChannels = 2;

    explicit CTemplateNoUIProcess(PlugFactory plugFactory);

    Plug& plugIn() const noexcept { return *plugIn_; }

private:
    /// The core's only host.
    static std::intptr_t adapterAudioMaster(AEffect& effect, HostOpcode opcode, int index,
                                            std::intptr_t value, float opt);

    void effectInit() override;
    void addControls();
    template <typename Control>
    void addParameterControl(std::unique_ptr<Control> control);
    /// The way between control `index` and its parameter, for every control.
    const ParameterControl& parameterControl(int index) const;
    void addMeters();
    void refreshControls();
    void refreshControl(int index);
    void followRecall();
    void applyControlValue(int index) override;
    bool isCoreChunk(std::int32_t chunkId) const;

    std::unique_ptr<CCustomView> createView() override;
    CTemplateCustomUI& customUI();

    std::unique_ptr<Plug> plugIn_;
    /// The controls as the process added them, owned by the framework.
    std::vector<const ParameterControl*> parameterControls_;
    HostChunk chunk_{*plugIn_};
    std::atomic<unsigned> recallsFollowed_ = 0;
    /// Made on first need. It closes the editor, so it goes before the core does.
    std::unique_ptr<CTemplateCustomUI> customUI_;
    /// Belongs to the attached view.
    CCustomView* hostView_ = nullptr;
};

} // namespace tonalith
