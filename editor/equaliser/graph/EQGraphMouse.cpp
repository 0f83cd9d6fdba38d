#include "editor/equaliser/graph/EQGraph.h"

#include "core/Plug.h"
#include "platform/gui/CFrame.h"

#include <algorithm>
#include <utility>

// Any report or gesture may end in the host, which may take the mouse away. The kit then sends the release at
// once, so a drag can be over when such a call returns.

namespace tonalith {

bool EQGraph::claimsMouse(CPoint where) const
{
    return showsHandles() && placeHandles().rowAt(toLocal(where), selectedHandle_) != kNoHandle;
}

CMouseEventResult EQGraph::onMouseDown(CPoint where, CButtonState buttons)
{
    if (isDragging())
        return kMouseEventHandled;
    if ((buttons & (kLButton | kRButton | kAlt)) == 0)
        return kMouseEventNotHandled;

    mouse_ = toLocal(where);
    const int row = hitTestHandle(mouse_);
    if (row == kNoHandle)
        return pressZoomBar(mouse_);

    if ((buttons & (kControl | kDoubleClick)) != 0) {
        beginAction();
        if ((buttons & kAlt) != 0)
            resetHandle(row);
        else
            toggleHandle(row, buttons);
        endAction();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }

    drag_.emplace(plug_, row, static_cast<int>(placeHandles()[row].x - mouse_.x), mouse_);
    setCursorVisible(false, false);
    beginAction();
    beginHandleDrag(mouse_, buttons);
    return onMouseMoved(where, buttons);
}

CMouseEventResult EQGraph::onMouseMoved(CPoint where, CButtonState buttons)
{
    mouse_ = toLocal(where);
    const bool isHeld = (buttons & (kLButton | kRButton)) != 0;
    if (!isDragging())
        hitTestHandle(mouse_);
    else if (isHeld && scrollMode_)
        dragZoom(mouse_);
    else if (isHeld)
        dragHandle(mouse_, buttons);
    return kMouseEventHandled;
}

CMouseEventResult EQGraph::onMouseUp(CPoint where, CButtonState buttons)
{
    if (isDragging()) {
        drag_.reset();
        scrollMode_.reset();
        closeGestures();
        endAction();
        setCursorVisible(true, false);
        setSelectedHandle(kNoHandle);
        // The kit tells no view that the mouse left it during a drag, nor at the release.
        if (!hasMouseAt(where))
            onMouseExited(where, buttons);
    }
    return kMouseEventHandled;
}

bool EQGraph::hasMouseAt(CPoint where) const
{
    const CFrame* const frame = getFrame();
    return frame != nullptr && frame->getViewAt(where + getParentOrigin(), true) == this;
}

CMouseEventResult EQGraph::onMouseExited(CPoint /*where*/, CButtonState /*buttons*/)
{
    // Even when no handle is selected: a press on one, once released, selects none and leaves its column lit.
    if (!isDragging()) {
        selectedHandle_ = kNoHandle;
        reportUnder(kGUISelectedBand, static_cast<float>(kNoHandle));
    }
    return kMouseEventHandled;
}

bool EQGraph::onWheel(CPoint where, float distance, CButtonState buttons)
{
    const int row = isDragging() ? kNoHandle : hitTestHandle(toLocal(where));
    if (row == kNoHandle || kHandleGestures[row].wheel == kNoParameter)
        return true;

    const ParameterMove move =
        wheelMove(row, double{distance} * getWheelInc(), buttons, levels_, graphFlags_);
    beginAction();
    openGestures({move.parameter, kNoParameter});
    report(move);
    reportValue();
    closeGestures();
    endAction();
    return true;
}

/// Selects the handle at `where`, and answers its row.
int EQGraph::hitTestHandle(CPoint where)
{
    trackSampleRate();
    if (showsGraphReadout() || showsAnalyserReadout())
        setDirty();

    const int row = showsHandles() ? placeHandles().rowAt(where, selectedHandle_) : kNoHandle;
    if (std::exchange(selectedHandle_, row) != row)
        reportUnder(kGUISelectedBand, static_cast<float>(row));
    return row;
}

CMouseEventResult EQGraph::pressZoomBar(CPoint where)
{
    if (kOptionScrollbar.isSetIn(graphFlags_))
        scrollMode_ = zoomBarGripAt(where, axis_, levels_.height);
    if (!scrollMode_)
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;

    setCursorVisible(false, false);
    dragZoom(where);
    return kMouseEventHandled;
}

void EQGraph::dragZoom(CPoint where)
{
    if (scrollMode_)
        dragZoomBar(*scrollMode_, where.x, axis_);
    setCurvesDirty(true);
}

void EQGraph::resetHandle(int row)
{
    for (const ParameterPair& pair : {kHandleGestures[row].drag, kHandleGestures[row].alternativeDrag}) {
        for (const int parameter : pair)
            report({parameter, plug_.getParameterDefault(parameter)});
    }
}

void EQGraph::toggleHandle(int row, CButtonState buttons)
{
    const HandleGestures& gestures = kHandleGestures[row];
    const int parameter = (buttons & kShift) != 0 ? gestures.shiftToggle : gestures.toggle;
    report({parameter, 1 - plug_.getParameter(parameter)});
}

/// Each set of buttons and keys in a drag is a gesture of its own.
void EQGraph::beginHandleDrag(CPoint where, CButtonState buttons)
{
    closeGestures();
    if (drag_) {
        drag_->restart(where, buttons);
        openGestures(drag_->parameters());
    }
}

void EQGraph::dragHandle(CPoint where, CButtonState buttons)
{
    if (drag_ && drag_->buttons() != buttons)
        beginHandleDrag(where, buttons);
    if (!drag_)
        return;

    trackSampleRate();
    for (const ParameterMove& move : drag_->moveTo(where, axis_, levels_, graphFlags_))
        report(move);
    reportValue();
}

void EQGraph::openGestures(ParameterPair parameters)
{
    CFrame* const frame = getFrame();
    if (frame == nullptr)
        return;

    // A parameter that follows the mouse both ways still makes one gesture, and so one step to undo.
    openGestures_ = {parameters[0], parameters[1] != parameters[0] ? parameters[1] : kNoParameter};
    frame->setFocusView(this);
    // The member, because a release that arrives meanwhile empties it.
    for (const int parameter : openGestures_) {
        if (parameter != kNoParameter)
            frame->beginEdit(parameter);
    }
}

/// Everything from here to endAction() is one step to undo, however many gestures it takes.
void EQGraph::beginAction()
{
    if (CFrame* frame = getFrame())
        frame->beginEdit(getTag());
}

void EQGraph::endAction()
{
    if (isAttached())
        getFrame()->endEdit(getTag());
}

void EQGraph::closeGestures()
{
    for (const int parameter : std::exchange(openGestures_, {kNoParameter, kNoParameter})) {
        if (parameter != kNoParameter && isAttached())
            getFrame()->endEdit(parameter);
    }
}

void EQGraph::report(const ParameterMove& move)
{
    if (move.parameter == kNoParameter)
        return;
    const double value = move.amount + (move.relative ? plug_.getParameter(move.parameter) : 0);
    reportUnder(move.parameter, static_cast<float>(std::clamp(value, 0.0, 1.0)));
}

void EQGraph::reportUnder(std::int32_t tag, float value)
{
    const std::int32_t ownTag = getTag();
    setValue(value);
    setTag(tag);
    reportValue();
    setTag(ownTag);
    setDirty();
}

} // namespace tonalith
