#include "platform/workstation/CProcess.h"

#include "platform/workstation/CDAEError.h"

#include <algorithm>

namespace tonalith {

CPluginControl& CProcess::getControl(int index) const
{
    if (!isValidControlIndex(index))
        throw CDAEError(kErrNotFound);
    return *controls_[index - 1];
}

void CProcess::storeControlValue(int index, ControlValue value)
{
    CPluginControl& control = getControl(index);
    control.setCurrentValue(value);

    // When two threads move one control, the older value may be the later to arrive. Whoever finds that
    // it was overtaken applies the control again, so that plug-in and host end up agreeing.
    ControlValue applied{};
    do {
        applied = control.getCurrentValue();
        applyControlValue(index);
    } while (control.getCurrentValue() != applied);
}

void CProcess::setControlValue(int index, ControlValue value)
{
    storeControlValue(index, value);
    setup_.host.controlChanged(setup_.host.context, index, value);
}

bool CProcess::isBypassed() const noexcept
{
    return masterBypassControl_ != 0 && isSwitchedOn(controls_[masterBypassControl_ - 1]->getCurrentValue());
}

void CProcess::touchControl(int index) const
{
    setup_.host.controlTouched(setup_.host.context, index);
}

void CProcess::releaseControl(int index) const
{
    setup_.host.controlReleased(setup_.host.context, index);
}

void CProcess::addControl(std::unique_ptr<CPluginControl> control)
{
    controls_.push_back(std::move(control));
}

void CProcess::addMeter(MeterDescriptor meter)
{
    meters_.push_back(std::move(meter));
}

void CProcess::updateMeters(std::span<MeterReading> readings)
{
    std::fill(readings.begin(), readings.end(), MeterReading{});
    fetchMeterValues(readings);
}

bool CProcess::isKeyInputConnected() const noexcept
{
    return setup_.hasKeyInput && setup_.keySource != kNoKeySource;
}

void CProcess::attachView()
{
    if (!view_)
        view_ = createView();
    if (!view_)
        throw CDAEError(kErrUnexpected);
}

void CProcess::drawView(const HostRect& area)
{
    if (view_)
        view_->draw(area);
}

ErrorCode CProcess::dispatchResizeToken() const
{
    const WindowResizeToken token(setup_.processId);
    return setup_.host.dispatchToken(setup_.host.context, &token);
}

} // namespace tonalith
