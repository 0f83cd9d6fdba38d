#pragma once

#include "platform/workstation/CCustomView.h"
#include "platform/workstation/CPluginControl.h"
#include "platform/workstation/Calls.h"

#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tonalith {

struct MeterDescriptor {
    std::string name;
    MeterKind kind;
    bool growsDownward;
};

/// The controls, meters and view of one instance of a plug-in. Controls and meters are added while the
/// process is initialised and never after, so it needs no lock. Each operation keeps to the threads
/// that `PlugInCalls` gives for it, and throws `CDAEError` for an index that names nothing.
class CProcess {
public:
    virtual ~CProcess() = default;

    int getControlCount() const noexcept { return static_cast<int>(controls_.size()); }
    bool isValidControlIndex(int index) const noexcept { return index >= 1 && index <= getControlCount(); }
    CPluginControl& getControl(int index) const;

    /// Stores a value and applies it before returning. This is all that a change by the host does.
    void storeControlValue(int index, ControlValue value);
    /// A change by the plug-in: stored and applied like the host's, and then reported to the host.
    void setControlValue(int index, ControlValue value);
    void touchControl(int index) const;
    void releaseControl(int index) const;
    virtual int queryControlValue(int index, ControlValue value, int kind) const = 0;

    std::span<const MeterDescriptor> getMeters() const noexcept { return meters_; }
    /// Meters that the process does not fill read 0.
    void updateMeters(std::span<MeterReading> readings);
    virtual void resetMeters() { setClipIndicator(false); }
    bool getClipIndicator() const noexcept { return clipIndicator_; }
    virtual void setClipIndicator(bool on) { clipIndicator_ = on; }

    /// Builds the view, unless the process has one. Throws when none results.
    void attachView();
    virtual HostRect getViewRect() = 0;
    /// The port is only lent for the call. Null closes the window.
    virtual void setWindowPort(const WindowPort* port) = 0;
    void drawView(const HostRect& area);
    virtual void idle() = 0;
    virtual void setControlHighlight(int index, bool on, int colour) = 0;
    virtual int getControlAtPoint(std::int32_t point) = 0;

protected:
    void connect(const ProcessSetup& setup) noexcept { setup_ = setup; }
    int getSampleRate() const noexcept { return setup_.sampleRate; }
    bool isKeyInputConnected() const noexcept;

    void addControl(std::unique_ptr<CPluginControl> control);
    void addMeter(MeterDescriptor meter);

    /// Makes control 1 the host's own bypass switch.
    void defineMasterBypassControl() noexcept { masterBypassControl_ = 1; }
    int getMasterBypassControl() const noexcept { return masterBypassControl_; }
    /// [any thread, the audio thread too]
    bool isBypassed() const noexcept;

    /// Null until `attachView` has succeeded.
    CCustomView* getAttachedView() const noexcept { return view_.get(); }
    /// [window thread] Answers what the host answers.
    ErrorCode dispatchResizeToken() const;

private:
    /// Carries the control's current value to the plug-in.
    virtual void applyControlValue(int index) = 0;
    virtual void fetchMeterValues(std::span<MeterReading> readings) = 0;
    /// Null when it cannot be built.
    virtual std::unique_ptr<CCustomView> createView() = 0;

    ProcessSetup setup_{};
    std::vector<std::unique_ptr<CPluginControl>> controls_;
    std::vector<MeterDescriptor> meters_;
    int masterBypassControl_ = 0;
    std::atomic<bool> clipIndicator_ = false;
    std::unique_ptr<CCustomView> view_;
};

} // namespace tonalith
