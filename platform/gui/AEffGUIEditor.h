#pragma once

#include "platform/effect/AEffEditor.h"
#include "platform/gui/VSTGUIEditorInterface.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace tonalith {

class CFrame;

/// An editor whose window is a frame of the kit. [window thread], unless said otherwise.
class AEffGUIEditor : public AEffEditor, public VSTGUIEditorInterface {
public:
    explicit AEffGUIEditor(AudioEffect& effect);

    /// A subclass that listens to controls closes the editor in its own destructor at the latest.
    ~AEffGUIEditor() override;

    /// Null while the editor is closed.
    CFrame* getFrame() const { return frame_.get(); }

    /// Closes the frame and lets go of it. Safe from within one of the frame's own events.
    void close() override;

    /// The frame's idle, unless doIdleStuff() is running.
    void idle() override;

    /// [any thread]
    std::optional<ERect> getRect() const override;

    bool onKeyDown(const VstKeyCode& key) override;
    bool onKeyUp(const VstKeyCode& key) override;

    /// Turns the wheel over whatever lies under the pointer.
    bool onWheel(float distance) override;

    /// Repaints that part of the frame at once.
    virtual void draw(const ERect& rect);

    /// Tells the editor a parameter's new value.
    virtual void setParameter(int /*index*/, float /*value*/) {}

    /// These pass the gesture on to the effect.
    void beginEdit(std::int32_t tag) override;
    void endEdit(std::int32_t tag) override;

    KnobMode getKnobMode() const override { return knobMode_; }
    void setKnobMode(KnobMode mode) { knobMode_ = mode; }

    /// Runs idle(), and then the frame's. It is not entered twice.
    void doIdleStuff() override;

protected:
    /// Closes the frame that was there, if any. Ownership is shared only with the events in progress.
    void setFrame(std::shared_ptr<CFrame> frame);

    /// [any thread] Sets what getRect() answers, and leaves the frame as it is.
    void setRect(int width, int height);

private:
    std::shared_ptr<CFrame> frame_;
    std::atomic<std::int16_t> width_ = 0;
    std::atomic<std::int16_t> height_ = 0;
    KnobMode knobMode_ = kCircularMode;
    bool inIdleStuff_ = false;
};

} // namespace tonalith
