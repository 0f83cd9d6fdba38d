#pragma once

#include "platform/workstation/CPluginControl.h"

namespace tonalith {

class Plug;

// The host's controls for the core's parameters. Their ranges and defaults come from the parameters' plain
// curves, so they are the same whatever state the core has loaded. The core must outlive their use.

class CPBControl final : public CPluginControl_Continuous {
public:
    CPBControl(int parameterIndex, const Plug& plugIn, std::string name);

    int getStepCount() const override;
    std::string getValueText(ControlValue value) const override;

    /// The values that the user sees, which follow Scale, Shift and the true Q.
    ControlValue naturalToControlValue(double natural) const override;
    double controlValueToNatural(ControlValue value) const override;

private:
    const Plug& plugIn_;
    int parameterIndex_;
};

/// For switches, item lists and stepped parameters.
class CPBControlDiscrete final : public CPluginControl_Discrete {
public:
    CPBControlDiscrete(int parameterIndex, const Plug& plugIn, std::string name);

    int getStepCount() const override;
    std::string getValueText(ControlValue value) const override;

private:
    const Plug& plugIn_;
    int parameterIndex_;
};

} // namespace tonalith
