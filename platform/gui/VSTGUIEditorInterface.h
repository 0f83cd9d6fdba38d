#pragma once

#include <cstdint>

namespace tonalith {

enum KnobMode { kCircularMode = 0, kLinearMode = 2 };

/// What a frame needs of the editor that owns it. [window thread]
class VSTGUIEditorInterface {
public:
    virtual ~VSTGUIEditorInterface() = default;

    /// An edit gesture on the controls of `tag`. Each begin gets exactly one end.
    virtual void beginEdit(std::int32_t tag) = 0;
    virtual void endEdit(std::int32_t tag) = 0;

    virtual KnobMode getKnobMode() const = 0;

    /// Keeps the editor alive during work that holds up the host's own idle calls.
    virtual void doIdleStuff() = 0;
};

} // namespace tonalith
