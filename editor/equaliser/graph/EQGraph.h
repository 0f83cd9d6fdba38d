#pragma once

#include "editor/equaliser/graph/AnalyserView.h"
#include "editor/equaliser/graph/GraphFlags.h"
#include "editor/equaliser/graph/GraphHandles.h"
#include "editor/equaliser/graph/HandleDrag.h"
#include "editor/equaliser/graph/ResponseCurves.h"
#include "editor/equaliser/graph/ZoomBar.h"
#include "editor/framework/BitmapFont.h"
#include "editor/framework/nControl.h"
#include "editor/framework/nControlMouse.h"

#include <optional>

namespace tonalith {

class Plug;

/// The response graph: the bands' curves and handles on a grid, in front of the analyser. [window thread]
///
/// It edits as any control does, but lends its tag to whichever parameter it is reporting. The handle under
/// the mouse is reported under kGUISelectedBand. Setting the graph dirty has it draw a new picture; any other
/// repaint shows the last one again.
class EQGraph final : public nControl, public nControlMouse {
public:
    /// The core is borrowed.
    EQGraph(const CRect& size, CControlListener* listener, std::int32_t tag, const Plug& plug,
            SharedBitmap fontBitmap);

    /// A row of the bank, or kNoHandle. A drag keeps its own handle selected.
    void setSelectedHandle(int handle);
    int getSelectedHandle() const { return selectedHandle_; }

    /// These three take effect with the next picture. The analyser moves on by a frame with each picture.
    void setAnalyserOn(bool on) { analyserOn_ = on; }
    void setAnalyserDecay(double decay) { analyser_.setDecay(decay); }
    void setGraphFlags(GraphFlags flags) { graphFlags_ = flags; }
    bool isAnalyserOn() const { return analyserOn_; }

    /// Has the range of levels fitted to the bands again, and the grid redrawn.
    void setCurvesDirty(bool dirty);

    void draw(CDrawContext& context) override;
    void invalid() override;
    bool attached(CViewContainer& parent) override;

    /// The mouse on a handle is the graph's, also where a control in front overlaps it.
    bool claimsMouse(CPoint where) const override;
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;

    /// Puts out the band's highlight, here and in its column.
    CMouseEventResult onMouseExited(CPoint where, CButtonState buttons) override;
    using nControl::onWheel;
    bool onWheel(CPoint where, float distance, CButtonState buttons) override;

private:
    void trackSampleRate();
    void rebuildGrid(const GraphBands& bands);
    void rebuildPicture();
    void drawScales();
    void drawReadouts();
    bool showsCurves() const { return !(analyserOn_ && kOptionAnalyserHidesEQ.isSetIn(graphFlags_)); }
    bool showsHandles() const { return showsCurves() && !kOptionHiddenHandles.isSetIn(graphFlags_); }
    bool showsGraphReadout() const { return (graphFlags_ & kShowGraphReadout) != 0; }
    bool showsAnalyserReadout() const { return analyserOn_ && (graphFlags_ & kShowAnalyserReadout) != 0; }

    /// Whether the mouse at that point of the parent is on the graph, and on nothing in front of it.
    bool hasMouseAt(CPoint where) const;

    // From here on, positions are the graph's own.
    CPoint toLocal(CPoint where) const { return where - getViewSize().topLeft(); }
    bool isDragging() const { return drag_ || scrollMode_; }
    GraphHandles placeHandles() const { return {readGraphBands(plug_), axis_, levels_}; }
    int hitTestHandle(CPoint where);
    CMouseEventResult pressZoomBar(CPoint where);
    void dragZoom(CPoint where);
    void resetHandle(int row);
    void toggleHandle(int row, CButtonState buttons);
    void beginHandleDrag(CPoint where, CButtonState buttons);
    void dragHandle(CPoint where, CButtonState buttons);
    void beginAction();
    void endAction();
    void openGestures(ParameterPair parameters);
    void closeGestures();
    void report(const ParameterMove& move);
    void reportUnder(std::int32_t tag, float value);

    const Plug& plug_;
    BitmapFont font_;
    CDIB canvas_; ///< The finished picture. The work bitmap holds the grid.
    FrequencyAxis axis_;
    LevelAxis levels_;
    ResponseCurves curves_;
    AnalyserView analyser_;

    GraphFlags graphFlags_ = 0;
    bool analyserOn_ = false;
    bool redraw_ = true;
    bool curvesDirty_ = true;

    CPoint mouse_{-1, -1};
    int selectedHandle_ = kNoHandle;
    std::optional<HandleDrag> drag_;
    std::optional<ScrollMode> scrollMode_;
    ParameterPair openGestures_{kNoParameter, kNoParameter};
};

} // namespace tonalith
