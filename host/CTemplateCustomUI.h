#pragma once

#include "editor/framework/iVSTFrameCallbackInterface.h"
#include "host/ITemplateProcess.h"
#include "platform/os/Window.h"

#include <optional>

namespace tonalith {

class VGEditor;

/// [window thread] The bridge between the host's window and the core's editor: it opens the editor in a
/// child window of its own, and carries the host's requests to it. Without an editor the window is empty.
class CTemplateCustomUI final : private iVSTFrameCallbackInterface {
public:
    /// `owner` and its editor must outlive the bridge.
    explicit CTemplateCustomUI(ITemplateProcess& owner);
    ~CTemplateCustomUI() override;

    /// Opens the editor `y` pixels down in `parent`, in place of any window that it has. A null parent
    /// leaves it closed. Throws when the system refuses the window.
    void open(void* parent, int y);
    void close();

    /// The editor's rectangle, whose size the next `open` takes.
    HostRect getRect();

    void idle();
    void draw(const HostRect& area);
    void setControlHighlight(int index, bool on, int colour);

    /// The host control whose view lies at a point of the editor, or 0.
    int getControlAtPoint(int x, int y);

private:
    std::int32_t tagAtPoint(int x, int y) override { return getControlAtPoint(x, y); }
    std::int32_t onFrameMessage(FrameMessage message, std::int32_t value) override;
    void followFrameSize();

    ITemplateProcess& owner_;
    VGEditor* editor_;
    HostRect editorRect_{};
    /// The size that the host has last been given for the open editor.
    os::Size frameSize_;
    /// Held while open, so the class stays registered for as long as any instance has a window of it.
    std::optional<os::WindowClass> windowClass_;
    std::optional<os::Window> childWindow_;
};

} // namespace tonalith
