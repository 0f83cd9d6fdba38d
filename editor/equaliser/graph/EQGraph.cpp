/*
 * Builds the graph's picture in layers and keeps it between paints. The background with the grid
 * is cached in `workBitmap_` and redrawn only when the curves are dirty; every rebuild copies it
 * to `canvas_` and draws the rest on top. `invalid` asks for a rebuild, while a plain repaint by
 * the window just copies `canvas_` again.
 */
#include "editor/equaliser/graph/EQGraph.h"

#include "core/Plug.h"
#include "editor/equaliser/graph/GraphGrid.h"
#include "editor/equaliser/graph/GraphReadouts.h"

#include <algorithm>
#include <utility>

namespace tonalith {

EQGraph::EQGraph(const CRect& size, CControlListener* listener, std::int32_t tag, const Plug& plug,
                 SharedBitmap fontBitmap)
    : nControl(listener, size, tag),
      plug_(plug),
      font_(std::move(fontBitmap)),
      canvas_(size),
      axis_(canvas_.getWidth(), plug.getSampleRate()),
      levels_{std::max(canvas_.getHeight(), 1),
              fitDbRange(plug.getParameterNatural(kScale), readGraphBands(plug))},
      analyser_(axis_)
{
}

void EQGraph::setSelectedHandle(int handle)
{
    // During a drag the selection stays as it is, but the graph is still marked for redrawing.
    if (!drag_)
        selectedHandle_ = handle;
    setDirty();
}

void EQGraph::setCurvesDirty(bool dirty)
{
    curvesDirty_ = dirty;
    setDirty(dirty);
}

bool EQGraph::attached(CViewContainer& parent)
{
    nControl::attached(parent);
    grabParentBackground(*this, &backgroundBitmap_);
    // The grid lies on the background just taken, so it has to be drawn anew.
    setCurvesDirty(true);
    return true;
}

void EQGraph::invalid()
{
    redraw_ = true;
    setDirty(false);
    nControl::invalid();
}

void EQGraph::draw(CDrawContext& context)
{
    // The exchange stands first so that `redraw_` is cleared even when the curves are dirty.
    if (std::exchange(redraw_, false) || curvesDirty_)
        rebuildPicture();
    canvas_.draw(context, getViewSize());
    setDirty(false);
}

void EQGraph::trackSampleRate()
{
    if (axis_.trackSampleRate(plug_.getSampleRate()))
        setCurvesDirty(true);
}

void EQGraph::rebuildGrid(const GraphBands& bands)
{
    levels_.dbRange = fitDbRange(plug_.getParameterNatural(kScale), bands);
    copyPixels(workBitmap_, backgroundBitmap_);
    drawGrid(workBitmap_, axis_, levels_, graphFlags_);
}

void EQGraph::rebuildPicture()
{
    const GraphBands bands = readGraphBands(plug_);
    // Must precede both the curves, which use the axis, and the test below, since a new sample
    // rate sets `curvesDirty_`.
    trackSampleRate();
    curves_.update(bands, axis_);
    if (std::exchange(curvesDirty_, false))
        rebuildGrid(bands);

    // Wipes the layers of the last picture. Later layers cover earlier ones, so the order below
    // decides what stays visible.
    copyPixels(canvas_, workBitmap_);
    if (analyserOn_) {
        analyser_.update(plug_, axis_, graphFlags_);
        analyser_.drawAnalyser(canvas_, graphFlags_);
    }
    if (showsCurves())
        curves_.draw(canvas_, levels_, graphFlags_, selectedHandle_);
    drawScales();
    if (showsHandles())
        GraphHandles(bands, axis_, levels_).draw(canvas_, selectedHandle_);
    drawReadouts();
    if (kOptionScrollbar.isSetIn(graphFlags_))
        drawZoomBar(canvas_, axis_);
}

void EQGraph::drawScales()
{
    drawGridLabels(canvas_, font_, axis_, levels_, graphFlags_);
    if (analyserOn_)
        analyser_.drawScale(canvas_, font_, levels_);
}

void EQGraph::drawReadouts()
{
    const GraphReadouts readouts =
        readoutsAt(mouse_, axis_, levels_.height, showsGraphReadout() ? &curves_ : nullptr,
                   showsAnalyserReadout() ? &analyser_ : nullptr);
    readouts.draw(canvas_, font_);
}

} // namespace tonalith
