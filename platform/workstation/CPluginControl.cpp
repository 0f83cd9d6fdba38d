#include "platform/workstation/CPluginControl.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tonalith {

CPluginControl::CPluginControl(std::int32_t id, std::string name, Range range)
    : id_(id), name_(std::move(name)), range_(range)
{
}

ControlInfo CPluginControl::describe() const
{
    return {id_, name_.c_str(), isDiscrete(), getStepCount(), range_.minimum, range_.maximum, default_};
}

void CPluginControl::setDefaultValue(ControlValue value) noexcept
{
    default_ = value;
    current_ = value;
}

ControlValue CPluginControl_Discrete::naturalToControlValue(double natural) const
{
    const auto [minimum, maximum] = range();
    const int lastItem = getStepCount() - 1;
    const double ratio = std::clamp((natural - minimum) / (maximum - minimum), 0.0, 1.0);
    const double item = std::round(ratio * lastItem);
    return static_cast<ControlValue>(std::llround(item / lastItem * kControlSpan) + kControlBottom);
}

double CPluginControl_Discrete::controlValueToNatural(ControlValue value) const
{
    const auto [minimum, maximum] = range();
    const int lastItem = getStepCount() - 1;
    const double item = std::round((value - double{kControlBottom}) / kControlSpan * lastItem);
    return minimum + item * (maximum - minimum) / lastItem;
}

} // namespace tonalith
