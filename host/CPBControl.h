#pragma once

#include "platform/workstation/CPluginControl.h"

namespace tonalith {

class Plug;

/// The one way in which a parameter's value crosses between the host's control and the core, so that what
/// the host shows, the text that it asks for and what the core runs are the same. The control's text, the
/// process's applying and refreshing, and the core's automation all go through it. Any thread may call.
class ParameterControl {
public:
    /// The normalised value that the core is given for a control value.
    virtual float toParameter(ControlValue value) const = 0;
    /// The control value that shows the core's normalised value.
    virtual ControlValue fromParameter(float normalised) const = 0;

protected:
    ~ParameterControl() = default;
};

// The host's controls for the core's parameters. Their ranges and defaults come from the parameters' plain
// curves, so they are the same whatever state the core has loaded. The core must outlive their use.

class CPBControl final : public CPluginControl_Continuous, public ParameterControl {
public:
    CPBControl(int parameterIndex, const Plug& plugIn, std::string name);

    int getStepCount() const override;
    std::string getValueText(ControlValue value) const override;

    /// The values that the user sees, which follow Scale, Shift and the true Q.
    ControlValue naturalToControlValue(double natural) const override;
    double controlValueToNatural(ControlValue value) const override;

    float toParameter(ControlValue value) const override;
    ControlValue fromParameter(float normalised) const override;

private:
    const Plug& plugIn_;
    int parameterIndex_;
};

/// For switches, item lists and stepped parameters. The host shows a value between two items as the
/// nearer one, and the core runs the item that it is given; so the core is given the host's item, and
/// the host is shown the core's. The value that the host stores stays where the host put it, so that a
/// slow drag still adds up to a step.
class CPBControlDiscrete final : public CPluginControl_Discrete, public ParameterControl {
public:
    CPBControlDiscrete(int parameterIndex, const Plug& plugIn, std::string name);

    int getStepCount() const override;
    std::string getValueText(ControlValue value) const override;

    float toParameter(ControlValue value) const override;
    ControlValue fromParameter(float normalised) const override;

private:
    const Plug& plugIn_;
    int parameterIndex_;
};

} // namespace tonalith
