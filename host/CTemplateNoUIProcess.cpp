/*
 * Joins one core to the host framework. Host changes arrive in applyControlValue and go to the
 * core; edits reported by the core arrive in adapterAudioMaster and go to the host's controls;
 * after a loaded state or a recall, refreshControls copies the core's values to the controls. All
 * three convert through the same ParameterControl. Control numbers start at 1 and follow the order
 * in which addControls adds them. The editor side hangs on customUI_, which getViewRect makes and
 * setWindowPort opens and closes.
 */
#include "host/CTemplateNoUIProcess.h"

#include "host/CPBControl.h"
#include "host/CTemplateCustomUI.h"
#include "host/CTemplateNoUIView.h"
#include "host/ControlValues.h"
#include "platform/workstation/CDAEError.h"

namespace tonalith {

CTemplateNoUIProcess::CTemplateNoUIProcess(PlugFactory plugFactory) : plugIn_(plugFactory(adapterAudioMaster))
{
    AEffect& effect = *plugIn_->getAeffect();
    // The callback finds its process through this pointer and ignores calls while it is null.
    effect.user = this;
    if ((effect.flags & effFlagsProgramChunks) != 0)
        addChunk(effect.uniqueID, "Plugin Chunk");
}

CTemplateNoUIProcess::~CTemplateNoUIProcess()
{
    // An editor that closes in mid-gesture still reports to this process.
    customUI_.reset();
    // From here on the callback drops what the core still sends, since the controls are being torn
    // down with the process.
    plugIn_->getAeffect()->user = nullptr;
}

// The order matters: channel counts and sample rate are set before resume, and the controls exist
// before refreshControls fills them with the core's values.
void CTemplateNoUIProcess::effectInit()
{
    addControls();
    defineMasterBypassControl();
    addMeters();
    if (plugIn_->usesHostChannelCount()) {
        plugIn_->getAeffect()->numInputs = getInputCount();
        plugIn_->getAeffect()->numOutputs = getOutputCount();
    }
    plugIn_->expectChannels(getOutputCount());
    plugIn_->setSampleRate(static_cast<float>(getSampleRate()));
    plugIn_->resume();
    refreshControls();
}

// Parameters are added in index order, which parameterControl relies on. A step count other than 0
// makes a control discrete.
void CTemplateNoUIProcess::addControls()
{
    for (int parameter = 0; parameter < plugIn_->getAeffect()->numParams; ++parameter) {
        std::string name = plugIn_->dispatcher(effGetParamName, parameter);
        if (plugIn_->getParameterStepCount(parameter) != 0)
            addParameterControl(std::make_unique<CPBControlDiscrete>(parameter, *plugIn_, std::move(name)));
        else
            addParameterControl(std::make_unique<CPBControl>(parameter, *plugIn_, std::move(name)));
    }
}

template <typename Control>
void CTemplateNoUIProcess::addParameterControl(std::unique_ptr<Control> control)
{
    parameterControls_.push_back(control.get());
    addControl(std::move(control));
}

const ParameterControl& CTemplateNoUIProcess::parameterControl(int index) const
{
    // Control 1 is entry 0; an index outside the list makes `at` throw.
    return *parameterControls_.at(index - 1);
}

void CTemplateNoUIProcess::addMeters()
{
    // A meter is added where the core answers with anything but kNoMeter; the level meters come
    // before those for gain reduction.
    for (int channel = 0; channel < kMaxChannels; ++channel) {
        if (plugIn_->getMeterLevel(channel) != kNoMeter)
            addMeter({"Meter " + std::to_string(channel + 1) + "\n", MeterKind::level, false});
    }
    for (int channel = 0; channel < kMaxChannels; ++channel) {
        if (plugIn_->getGainReduction(channel) != kNoMeter)
            addMeter({"GR " + std::to_string(channel + 1) + "\n", MeterKind::gainReduction, true});
    }
}

/// Makes the controls show what the core has loaded. Nothing is touched, and nothing applied. The host's
/// bypass is among them: a loaded state brings its own bypass, and the host keeps none of its own in a
/// session.
void CTemplateNoUIProcess::refreshControls()
{
    for (int index = 1; index <= getControlCount(); ++index)
        refreshControl(index);
}

void CTemplateNoUIProcess::refreshControl(int index)
{
    const int parameter = parameterOfControl(index);
    // Another thread may move the parameter meanwhile, and its value must then prevail.
    float shown = 0;
    // If 0.2 is read and the core holds 0.7 after the control is set, a second round shows 0.7.
    do {
        shown = plugIn_->getParameter(parameter);
        getControl(index).setCurrentValue(parameterControl(index).fromParameter(shown));
    } while (plugIn_->getParameter(parameter) != shown);
}

/// The user may keep a recalled slot's values out of the automation. The controls must still show them.
void CTemplateNoUIProcess::followRecall()
{
    const unsigned recalls = plugIn_->getRecallCount();
    // The exchange stores the new count and returns the old one in one step, so of two threads
    // that see the same recall only one refreshes.
    if (recallsFollowed_.exchange(recalls) != recalls)
        refreshControls();
}

/// Control 1, the host's bypass switch, reaches the core as its Bypass like any other control: the state then
/// keeps what the host, the editor and the sound show. The real-time render copies the input meanwhile.
void CTemplateNoUIProcess::applyControlValue(int index)
{
    const int parameter = parameterOfControl(index);
    plugIn_->setParameter(parameter,
                          parameterControl(index).toParameter(getControl(index).getCurrentValue()));
    if (parameter == kABBank)
        followRecall();
}

std::intptr_t CTemplateNoUIProcess::adapterAudioMaster(AEffect& effect, HostOpcode opcode, int index,
                                                       std::intptr_t /*value*/, float opt)
{
    auto* process = static_cast<CTemplateNoUIProcess*>(effect.user);
    const int control = controlOfParameter(index);
    if (!process || !process->isValidControlIndex(control))
        return 0;

    if (opcode == audioMasterBeginEdit)
        process->touchControl(control);
    else if (opcode == audioMasterEndEdit)
        process->releaseControl(control);
    else if (opcode == audioMasterAutomate)
        process->setControlValue(control, process->parameterControl(control).fromParameter(opt));
    return 0;
}

int CTemplateNoUIProcess::queryControlValue(int index, ControlValue value, int kind) const
{
    if (kind != kQuerySwitchState || !isValidControlIndex(index) ||
        !plugIn_->isSwitchParameter(parameterOfControl(index)))
        throw CDAEError(kErrNotSupported);
    return isSwitchedOn(value) ? 1 : 0;
}

bool CTemplateNoUIProcess::isCoreChunk(std::int32_t chunkId) const
{
    return chunkId == plugIn_->getAeffect()->uniqueID;
}

int CTemplateNoUIProcess::getHostChunkSize(std::int32_t chunkId)
{
    return isCoreChunk(chunkId) ? chunk_.measure() : CEffectProcess::getHostChunkSize(chunkId);
}

void CTemplateNoUIProcess::getHostChunk(std::int32_t chunkId, std::span<char> record)
{
    if (isCoreChunk(chunkId))
        chunk_.write(record);
    else
        CEffectProcess::getHostChunk(chunkId, record);
}

void CTemplateNoUIProcess::setHostChunk(std::int32_t chunkId, std::span<const char> record)
{
    if (isCoreChunk(chunkId)) {
        chunk_.read(record);
        // Reading the record changes the core's parameters without going through the controls, so
        // these are brought up to date.
        refreshControls();
    } else {
        CEffectProcess::setHostChunk(chunkId, record);
    }
}

CTemplateCustomUI& CTemplateNoUIProcess::customUI()
{
    if (!customUI_)
        customUI_ = std::make_unique<CTemplateCustomUI>(*this);
    return *customUI_;
}

HostRect CTemplateNoUIProcess::getViewRect()
{
    return customUI().getRect();
}

std::unique_ptr<CCustomView> CTemplateNoUIProcess::createView()
{
    try {
        // getViewRect also makes customUI_, whose pointer is passed to the view below.
        const HostRect rect = getViewRect();
        auto root = std::make_unique<CNoResourceView>();
        root->setSize(rect.right, rect.bottom);
        CCustomView& view = buildViewFromDescription("!NoUIView[('NoID')]", root->getBounds(), *root);
        dynamic_cast<CTemplateNoUIView&>(view).setCustomUI(customUI_.get());
        hostView_ = &view;
        return root;
    } catch (...) {
        // A failure, such as a view of the wrong kind at the cast, ends in a null view rather than
        // an exception to the caller.
        customUI_.reset();
        return nullptr;
    }
}

void CTemplateNoUIProcess::setWindowPort(const WindowPort* port)
{
    if (!customUI_)
        return;
    if (port) {
        const HostRect bounds = port->bounds;
        // A port with top -30 and left 0 opens the editor at 30; with a positive top or left it
        // opens at 0.
        customUI_->open(port->window, bounds.top <= 0 && bounds.left <= 0 ? -bounds.top : 0);
        customUI_->draw(getViewRect());
    } else {
        customUI_->close();
    }
    if (hostView_)
        hostView_->setOpen(port != nullptr);
}

ErrorCode CTemplateNoUIProcess::requestResize()
{
    // Reached from followFrameSize when the editor's frame changes; both views take the new
    // rectangle before the resize token is sent.
    const HostRect rect = getViewRect();
    for (CCustomView* view : {hostView_, getAttachedView()}) {
        if (view)
            view->setBounds(rect);
    }
    return dispatchResizeToken();
}

void CTemplateNoUIProcess::idle()
{
    if (customUI_)
        customUI_->idle();
}

void CTemplateNoUIProcess::setControlHighlight(int index, bool on, int colour)
{
    if (customUI_)
        customUI_->setControlHighlight(index, on, colour);
}

int CTemplateNoUIProcess::getControlAtPoint(std::int32_t point)
{
    // x is in the upper 16 bits and y in the lower: 0x000A0014 is x 10, y 20. The cast keeps the
    // sign of y, so 0xFFFF is -1.
    return customUI_ ? customUI_->getControlAtPoint(point >> 16, static_cast<std::int16_t>(point)) : 0;
}

} // namespace tonalith
