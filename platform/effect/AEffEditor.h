#pragma once

#include <cstdint>
#include <optional>

namespace tonalith {

class AudioEffect;

/// An editor's rectangle in pixels.
struct ERect {
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t bottom = 0;
    std::int16_t right = 0;

    bool operator==(const ERect&) const = default;
};

/// A key that went down or up. The kit names the values.
struct VstKeyCode {
    std::int32_t character = 0; ///< The character typed, or 0.
    std::uint8_t virt = 0;      ///< A key that types no character, or 0.
    std::uint8_t modifier = 0;  ///< The modifier keys held.
};

/// An effect's window as a host sees it. Everything here runs on the window thread.
class AEffEditor {
public:
    /// `effect` must outlive the editor. AudioEffect::setEditor() sees to that.
    explicit AEffEditor(AudioEffect& effect) : effect_(effect) {}
    AEffEditor(const AEffEditor&) = delete;
    AEffEditor& operator=(const AEffEditor&) = delete;
    virtual ~AEffEditor() = default;

    /// Shows the editor inside the host's `window`. False when it could not.
    virtual bool open(void* window)
    {
        systemWindow_ = window;
        return true;
    }

    virtual void close() { systemWindow_ = nullptr; }
    virtual void idle() {}

    /// The size that the editor wants, known before it opens.
    virtual std::optional<ERect> getRect() const { return std::nullopt; }

    /// These answer true when the editor used the input.
    virtual bool onKeyDown(const VstKeyCode& /*key*/) { return false; }
    virtual bool onKeyUp(const VstKeyCode& /*key*/) { return false; }
    virtual bool onWheel(float /*distance*/) { return false; }

protected:
    AudioEffect& effect_;
    void* systemWindow_ = nullptr; ///< The host's window, while the editor is open.
};

} // namespace tonalith
