#pragma once

#include "app/EmbeddedEditor.h"

#include <functional>

namespace tonalith::app {

/// [window thread] A top-level window "Tonalith" that shows an instance's editor and nothing else. The
/// instance must outlive it.
class EditorWindow final : private os::MessageHandler {
public:
    /// `onClose` is called when the user asks to close the window. It may be empty.
    explicit EditorWindow(Instance& instance, std::function<void()> onClose = {});

    os::WindowHandle handle() const noexcept { return window_.handle(); }

private:
    bool onMessage(const os::Message& message) override;

    std::function<void()> onClose_;
    os::WindowClass windowClass_{"TonalithHost"};
    os::Window window_;
    EmbeddedEditor editor_;
};

} // namespace tonalith::app
