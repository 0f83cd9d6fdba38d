#include "editor/equaliser/graph/HandleDrag.h"

#include "core/Plug.h"

#include <algorithm>

namespace tonalith {
namespace {

/// How much of its range a parameter travels in an alternative drag across the whole graph.
constexpr double kAlternativeTravel = 1.5;
constexpr double kFineWheelShare = 0.1;

bool isParametricBand(int row)
{
    return row >= 1 && row <= kNumBands;
}

bool isInverted(int row, GraphFlags flags)
{
    return isParametricBand(row) && kOptionInvertedQ.isSetIn(flags);
}

} // namespace

HandleDrag::HandleDrag(const Plug& plug, int row, int grabDx, CPoint pressedAt)
    : plug_(plug), row_(row), grabDx_(grabDx), pressedAt_(pressedAt)
{
}

void HandleDrag::restart(CPoint where, CButtonState buttons)
{
    buttons_ = buttons;
    last_ = where;
    freqLocked_ = freqLocked_ || (buttons & kShift) != 0;

    // Not the filter's gain, which AutoListen may replace for as long as the drag lasts.
    if (isParametricBand(row_)) {
        const int gain = kBandGainParams[row_ - 1];
        lastGain_ = plug_.toNatural(gain, plug_.getParameter(gain));
    }
}

bool HandleDrag::isAlternative() const
{
    return (buttons_ & (kRButton | kShift | kAlt)) != 0;
}

ParameterPair HandleDrag::parameters() const
{
    return isAlternative() ? kHandleGestures[row_].alternativeDrag : kHandleGestures[row_].drag;
}

std::array<ParameterMove, 2> HandleDrag::moveTo(CPoint where, const FrequencyAxis& axis,
                                                const LevelAxis& levels, GraphFlags flags)
{
    // A hand that clicks moves a little. And a handle's centre lies between pixels, while `grabDx_` is whole:
    // any step from the press would move the band.
    hasMoved_ = hasMoved_ || hasStrayed(pressedAt_, where);
    if (!hasMoved_)
        return {};

    const int run = where.x - last_.x;
    const int rise = last_.y - where.y;
    last_ = where;
    if (!isAlternative())
        return {frequencyMove(where.x, axis), verticalMove(rise, levels)};

    const double travel = isInverted(row_, flags) ? -kAlternativeTravel : kAlternativeTravel;
    const auto [sideways, upwards] = parameters();
    return {{{sideways, run * travel / axis.width(), true}, {upwards, rise * travel / levels.height, true}}};
}

ParameterMove HandleDrag::frequencyMove(int x, const FrequencyAxis& axis) const
{
    if (freqLocked_)
        return {};
    const int frequency = parameters()[0];
    const double hz = axis.frequencyAt(std::clamp(x + grabDx_, 0, axis.width()));
    return {frequency, plug_.toNormalised(frequency, static_cast<float>(hz))};
}

ParameterMove HandleDrag::verticalMove(int rise, const LevelAxis& levels)
{
    const int parameter = parameters()[1];
    if (!isParametricBand(row_))
        return {parameter, 1.0 * rise / levels.height, true};

    // A gain is stored as a share of the Scale, and no share of 0 dB is the right one.
    if (plug_.getParameterNatural(kScale) == 0)
        return {};
    lastGain_ += rise * levels.decibelsPerPixel();
    return {parameter, plug_.toNormalised(parameter, static_cast<float>(lastGain_))};
}

ParameterMove wheelMove(int row, double steps, CButtonState buttons, const LevelAxis& levels,
                        GraphFlags flags)
{
    const bool lowers = isParametricBand(row) && !isInverted(row, flags);
    const double share = (buttons & kShift) != 0 ? kFineWheelShare : 1;
    return {kHandleGestures[row].wheel,
            (lowers ? -steps : steps) * share * kAlternativeTravel / levels.height, true};
}

} // namespace tonalith
