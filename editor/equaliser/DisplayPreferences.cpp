/*
 * Reads the preferences from the store and walks once through the editor's controls, finding out
 * by casts what each one is and which settings it takes. The common settings are read before the
 * walk, those of the graph and the meter when one is met. Nothing is compared with earlier
 * settings, so a call simply applies them all again.
 */
#include "editor/equaliser/DisplayPreferences.h"

#include "core/SettingsStore.h"
#include "editor/equaliser/CEQSlider.h"
#include "editor/equaliser/graph/EQGraph.h"
#include "editor/equaliser/meter/nVU.h"
#include "editor/framework/VGEditor.h"

#include <array>

namespace tonalith {
namespace {

constexpr std::array kAnalyserDecay{0.0, 0.9, 0.99, 0.999};
constexpr std::array kWheelSensitivity{4.0f, 1.0f, 0.1f};
constexpr float kSliderWheelFactor = 0.01f;

/// An index that names no option gives the last one.
template <typename Value, std::size_t count>
Value chosenValue(const std::array<Value, count>& values, int index)
{
    // For the wheel, index 1 gives 1.0, while -1 or 3 gives 0.1.
    return index >= 0 && index < std::ssize(values) ? values[index] : values.back();
}

void applyToGraph(EQGraph& graph, const SettingsStore& store)
{
    graph.setAnalyserDecay(chosenValue(kAnalyserDecay, store.getPreference("Analyser Decay")));
    graph.setGraphFlags(readGraphFlags(store));
    graph.setCurvesDirty(true);
}

void applyToMeter(nVU& meter, const SettingsStore& store)
{
    meter.setMeterOptions(
        packMeterOptions(store.getPreference("Meter Scale"), store.getPreference("Meter Peak/Hold")));
}

} // namespace

void applyDisplayPreferences(VGEditor& editor, const SettingsStore& store)
{
    const int labelMode = store.getPreference("Slider Labels");
    const float wheelInc = chosenValue(kWheelSensitivity, store.getPreference("MouseWheel Sensitivity"));
    const bool hideMouse = store.getPreference("Hide Mouse") != 0;

    for (int index = 0; index < editor.getControlCount(); ++index) {
        CControl* const control = editor.getControl(index);
        // A slider gets a hundredth of the step: at index 1 that is 0.01, against 1.0 for other
        // controls.
        control->setWheelInc(dynamic_cast<CSlider*>(control) != nullptr ? wheelInc * kSliderWheelFactor
                                                                        : wheelInc);
        // Tested apart from the kinds below, since a control can be dragged and also be one of
        // them.
        if (auto* dragged = dynamic_cast<nControlMouse*>(control))
            dragged->setHideMouse(hideMouse);

        if (auto* slider = dynamic_cast<CEQSlider*>(control))
            slider->setLabelMode(labelMode);
        else if (auto* graph = dynamic_cast<EQGraph*>(control))
            applyToGraph(*graph, store);
        else if (auto* meter = dynamic_cast<nVU*>(control))
            applyToMeter(*meter, store);
    }
}

} // namespace tonalith
