#pragma once

#include "editor/framework/BitmapCache.h"
#include "editor/framework/ControlRegistry.h"
#include "editor/framework/EchoQueue.h"
#include "editor/framework/LayoutElement.h"
#include "editor/framework/iVSTFrameCallbackInterface.h"
#include "platform/gui/AEffGUIEditor.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tonalith {

/// The base of an editor. It builds its views from a layout or from the effect's parameters, keeps the
/// controls by tag, shows them the effect's values and passes their changes back.
///
/// The window thread is the one that opened the editor, and everything here belongs to it but
/// `setParameter` and `requestUpdate`. Those two lead to `showParameter` and `showUpdate` on the window
/// thread: at once when it is the caller, otherwise at its next idle, and never while the editor is closed.
/// So a subclass touches its views in those hooks without a lock, and reads everything afresh when it opens.
class VGEditor : public AEffGUIEditor, public CControlListener, public iVSTFrameCallbackInterface {
public:
    /// The editor starts 760 pixels wide and 630 high.
    explicit VGEditor(AudioEffect& effect);

    /// A subclass that overrides the listener's operations closes the editor in its own destructor.
    ~VGEditor() override;

    /// Builds nothing, and answers false. A subclass calls `openLayout` or `openGeneric` instead.
    bool open(void* window) override;

    /// Opens a frame of the editor's size with the views of the module's layout of that name. True even
    /// when the layout is missing or broken.
    bool openLayout(void* window, std::string_view layoutName);

    /// Opens a frame with a name, a dial and a value for each of the effect's parameters.
    void openGeneric(void* window, int fontBitmapId);

    void close() override;

    /// `showQueued`, then the frame's idle.
    void idle() override;

    /// [any thread] The effect's echo of a new value. It replaces an echo of that tag which still waits, so
    /// the editor's own refreshes call `showParameter` instead.
    void setParameter(int index, float value) override;

    /// [any thread] Only the window thread's turns are used.
    bool onWheel(float distance) override
    {
        return echoes_.isWindowThread() && AEffGUIEditor::onWheel(distance);
    }

    /// Sets the effect's parameter that the control's tag names.
    void valueChanged(CControl& control) override;

    float getParameter(int index) const;
    std::string getParameterName(int index) const;
    std::string getParameterLabel(int index) const;

    /// The parameter's value as text. What `alternate` asks for is up to a subclass.
    virtual std::string getDisplayText(int index, bool alternate) const;

    /// Sets the parameter to the number that the text starts with, or else to 0.
    virtual void parseValueText(int index, std::string_view text, bool alternate);

    int getControlCount() const { return registry_.size(); }

    /// The registry's entry or, beyond those, the frame's child in that place if it is a control.
    CControl* getControl(int index) const;
    std::int32_t getControlTag(int index) const { return registry_.tag(index); }

    /// The index of the next control with that tag, or -1. A walk starts with `after` -1.
    int findNextControl(std::int32_t tag, int after) const { return registry_.findNext(tag, after); }

    /// The first control with that tag, if it is of that class.
    template <typename Control>
    Control* findControl(std::int32_t tag) const
    {
        return dynamic_cast<Control*>(registry_.control(findNextControl(tag, -1)));
    }

    /// The value of the first control with that tag, or -1.
    float getTagValue(std::int32_t tag) const;

    void rebuildTagList() { registry_.rebuildTagList(); }

    /// Outlines the controls with that tag in red, blue, green or yellow (0 to 3), in this build of the views
    /// and in every later one.
    void setControlHighlight(std::int32_t tag, bool on, int colourIndex);

    /// Outlines them twice, in cyan for an even index and magenta for an odd one, until the next build.
    void setControlThickHighlight(std::int32_t tag, bool on, int colourIndex);

    /// Who hears the frame's messages. It is not owned, and sets null before it goes.
    void setHostFrameCallback(iVSTFrameCallbackInterface* callback) { hostFrameCallback_ = callback; }

    std::int32_t tagAtPoint(int x, int y) override;
    std::int32_t onFrameMessage(FrameMessage message, std::int32_t value) override;

protected:
    /// Gives the value to every control with that tag.
    virtual void showParameter(int index, float value);

    /// [any thread] Asks for `showUpdate`. `topic` is a small number of the subclass's choosing, and
    /// requests for the same one that wait together are shown once.
    void requestUpdate(int topic);
    virtual void showUpdate(int /*topic*/) {}

    /// Shows what other threads have sent. An override of `idle` starts with it.
    void showQueued();

    /// Makes the view of an element that is not built in. Null skips the element and its children.
    virtual ViewPointer createControl(const LayoutElement& /*element*/) { return nullptr; }

    /// Called when the views are built, and not yet registered.
    virtual void afterBuild() {}

    /// The text of the layout with that name: the module's own, or else an empty one.
    virtual std::string_view findLayout(std::string_view layoutName) const;

    /// These add a layout's views to the frame, as far as it can be read, and register the controls.
    void loadLayoutResource(std::string_view layoutName);
    void buildFromText(std::string_view text);

    /// Empties the registry and the frame, ready for another build.
    void removeAllViews();

    void registerControls();
    void clearControls() { registry_.clear(); }

private:
    void openFrame(void* window, iVSTFrameCallbackInterface* frameCallback);
    void addGenericControls(int index, const SharedBitmap& font);
    void reapplyHighlights();

    /// Applies `change` to each control with that tag that is a `Kind`, and makes it dirty.
    template <typename Kind, typename Change>
    void changeControls(std::int32_t tag, Change change);

    BitmapCacheUser cacheUser_;
    ControlRegistry registry_;
    EchoQueue echoes_;
    std::map<std::int32_t, int> highlightMap_; ///< The colour index of each tag that is highlighted.
    iVSTFrameCallbackInterface* hostFrameCallback_ = nullptr;
};

} // namespace tonalith
