#pragma once

#include "core/CoreEditor.h"
#include "editor/equaliser/ControlActions.h"
#include "editor/equaliser/EditorState.h"
#include "editor/framework/VGEditor.h"

#include <cstdint>
#include <memory>

namespace tonalith {

class EQGraph;

/// The equaliser's editor: three layouts of one window, kept in step with the core. It lives as long as the
/// core, and the host opens and closes it any number of times.
///
/// Its `CoreEditor` operations and `getRect` are for any thread but the audio thread. They touch no view but
/// leave that to the window thread, to which everything else belongs.
class PlugEd : public VGEditor, public CoreEditor {
public:
    explicit PlugEd(Plug& core);
    ~PlugEd() override;

    bool open(void* window) override;
    void close() override;

    /// Builds a layout that has been asked for, and refreshes the display at most 30 times a second.
    void idle() override;

    /// A closed editor has the size of the layout that it will open with.
    std::optional<ERect> getRect() const override;

    void setParameter(int index, float value) override { VGEditor::setParameter(index, value); }
    void programChanged(int /*program*/) override { requestUpdate(kPrograms); }
    void applyPreferences() override { requestUpdate(kPreferences); }
    bool onWheel(float distance) override { return VGEditor::onWheel(distance); }
    void saveEditorState(JSONNode& root, bool isPreset) override;
    void loadEditorState(const JSONNode& root, bool isPreset) override;

    /// All that a control does in one gesture is one step to undo.
    void beginEdit(std::int32_t tag) override;
    void endEdit(std::int32_t tag) override;

    void valueChanged(CControl& control) override { actions_.valueChanged(control); }
    bool controlModifierClicked(CControl& control, CButtonState buttons) override;

    /// With `noteMode`, a frequency is shown and may be typed as a note.
    std::string getDisplayText(int index, bool noteMode) const override;
    void parseValueText(int index, std::string_view text, bool noteMode) override;

    /// A band's button is named by its Bypass, although its Type lies on top.
    std::int32_t tagAtPoint(int x, int y) override;

    /// Null in the layout that has none. Valid until the next build.
    EQGraph* graph() const;

    // These bring some of the views up to date.
    void showPrograms();
    void showSwitches();

    /// Shows or hides the settings page. The display rests while it is shown.
    void toggleSetup();

private:
    enum Topic { kPrograms, kPreferences, kSwitches };

    void showParameter(int index, float value) override;
    void showUpdate(int topic) override;
    ViewPointer createControl(const LayoutElement& element) override;

    void switchLayout(EditorLayout page);
    void wireControls();
    void fitToLayout();

    void showNumber(int tag, int number) { showParameter(tag, static_cast<float>(number)); }
    void showCurrentValue(int index) { showParameter(index, getParameter(index)); }
    void showAllParameters();
    void showStereoMode();
    void showTrueQsAfter(int index);
    void showPreferences();

    void refreshGraph();
    void refreshMeter();

    Plug& core_;
    EditorState state_;
    ControlActions actions_;

    Relaxed<bool> isOpen_ = false;
    EditorLayout builtPage_ = kLayoutFull;
    bool setupShown_ = false;
    bool showTrueQ_ = false;
    bool paramsDirty_ = true; ///< Something has changed since the graph last worked out its curves.
    std::int64_t lastTick_ = -1;
};

/// The `EditorFactory` of the finished plug-in.
std::unique_ptr<AEffEditor> createPlugEd(Plug& core);

} // namespace tonalith
