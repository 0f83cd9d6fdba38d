#pragma once

#include <functional>
#include <memory>

namespace tonalith {

class AEffEditor;
class Plug;
struct JSONNode;

/// All that the core asks of its editor. The calls come one at a time, from any thread but the audio
/// thread, with the core's lock held. They may call back into the core.
class CoreEditor {
public:
    virtual ~CoreEditor() = default;

    /// A parameter has this normalised value now, or one of the editor's own tags was sent through the core.
    /// Such a tag comes without the lock, and so perhaps during another call.
    virtual void setParameter(int index, float value) = 0;

    /// A program was selected, or a state was loaded and any program's name may have changed.
    virtual void programChanged(int program) = 0;

    /// The core has read its preferences, and it is the editor's turn.
    virtual void applyPreferences() = 0;

    /// True when the editor used the turn of the wheel.
    virtual bool onWheel(float distance) = 0;

    /// Appends the member "settings" to a state's root. In a bank it begins with "currentAB" and
    /// "currentPreset".
    virtual void saveEditorState(JSONNode& root, bool isPreset) = 0;

    /// The last step of loading a state. The core has already gone to its "currentPreset" and "currentAB".
    virtual void loadEditorState(const JSONNode& root, bool isPreset) = 0;
};

/// Makes an editor that is a CoreEditor as well, or answers null. The core is still under construction:
/// the editor may keep it and read its parameters, and is told when the preferences can be read.
using EditorFactory = std::function<std::unique_ptr<AEffEditor>(Plug& core)>;

} // namespace tonalith
