#pragma once

#include "editor/equaliser/graph/FrequencyAxis.h"
#include "editor/equaliser/graph/GraphFlags.h"
#include "editor/equaliser/graph/HandleGestures.h"
#include "editor/equaliser/graph/LevelAxis.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/Mouse.h"

namespace tonalith {

/// What a gesture asks of one parameter.
struct ParameterMove {
    int parameter = kNoParameter;
    double amount = 0;     ///< Normalised.
    bool relative = false; ///< `amount` is to be added to the value, and does not replace it.
};

/// One handle's drag, from the press to the release. It turns positions, in the graph's own coordinates, into
/// moves of parameters, and changes nothing itself. The core is borrowed.
///
/// Until the mouse strays from the point of the press by more than a hand's jitter, it asks for no move, so
/// that a click only selects the handle.
class HandleDrag {
public:
    /// `grabDx` is how far to the right of the mouse the handle is, and stays.
    HandleDrag(const Plug& plug, int row, int grabDx, CPoint pressedAt);

    /// Starts afresh from `where` with the parameters that `buttons` choose.
    void restart(CPoint where, CButtonState buttons);

    /// Those given to restart(), and the parameters that they chose.
    CButtonState buttons() const { return buttons_; }
    ParameterPair parameters() const;

    /// The moves are to be made in their order.
    std::array<ParameterMove, 2> moveTo(CPoint where, const FrequencyAxis& axis, const LevelAxis& levels,
                                        GraphFlags flags);

private:
    bool isAlternative() const;
    ParameterMove frequencyMove(int x, const FrequencyAxis& axis) const;
    ParameterMove verticalMove(int rise, const LevelAxis& levels);

    const Plug& plug_;
    int row_;
    int grabDx_;
    CButtonState buttons_ = 0;
    CPoint pressedAt_;
    bool hasMoved_ = false;
    CPoint last_;
    double lastGain_ = 0;     ///< In dB. It follows the mouse beyond the parameter's range.
    bool freqLocked_ = false; ///< Shift has been held at some time.
};

/// What turning the wheel over a handle does. `steps` is the distance times the wheel's increment.
ParameterMove wheelMove(int row, double steps, CButtonState buttons, const LevelAxis& levels,
                        GraphFlags flags);

} // namespace tonalith
