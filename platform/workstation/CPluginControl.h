#pragma once

#include "platform/workstation/Records.h"

#include <atomic>
#include <string>

namespace tonalith {

/// One value that the host can show, move and automate. Any thread may use a control once it has
/// been added to its process.
class CPluginControl {
public:
    struct Range {
        double minimum;
        double maximum;
    };

    virtual ~CPluginControl() = default;

    ControlInfo describe() const;

    ControlValue getCurrentValue() const noexcept { return current_; }
    /// Keeps the value as it is, also between two steps: a slow drag must be able to add up to one.
    void setCurrentValue(ControlValue value) noexcept { current_ = value; }

    virtual int getStepCount() const = 0;
    virtual std::string getValueText(ControlValue value) const = 0;
    virtual ControlValue naturalToControlValue(double natural) const = 0;
    virtual double controlValueToNatural(ControlValue value) const = 0;

protected:
    CPluginControl(std::int32_t id, std::string name, Range range);

    /// Also becomes the current value.
    void setDefaultValue(ControlValue value) noexcept;

    Range range() const noexcept { return range_; }

private:
    virtual bool isDiscrete() const = 0;

    std::int32_t id_;
    std::string name_;
    Range range_;
    ControlValue default_ = kControlBottom;
    std::atomic<ControlValue> current_ = kControlBottom;
};

/// A control whose subclass gives the curve.
class CPluginControl_Continuous : public CPluginControl {
protected:
    using CPluginControl::CPluginControl;

private:
    bool isDiscrete() const override { return false; }
};

/// A control of two or more items, evenly spaced in both natural and control values. Both
/// conversions go to the nearest item.
class CPluginControl_Discrete : public CPluginControl {
public:
    ControlValue naturalToControlValue(double natural) const override;
    double controlValueToNatural(ControlValue value) const override;

protected:
    using CPluginControl::CPluginControl;

private:
    bool isDiscrete() const override { return true; }
};

} // namespace tonalith
