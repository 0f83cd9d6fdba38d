#pragma once

#include "editor/framework/iCGinterface.h"
#include "editor/framework/iVSTFrameCallbackInterface.h"
#include "platform/gui/CFrame.h"

namespace tonalith {

/// The kit's frame, made a good guest in the host's window: it says which control was clicked, leaves the
/// host its automation clicks and its menus, and gets the wheel without having the keyboard.
class CGFrame : public CFrame, public iCGinterface {
public:
    /// `frameCallback` may be null, and is not owned.
    CGFrame(const CRect& size, void* parentWindow, VSTGUIEditorInterface* editor,
            iVSTFrameCallbackInterface* frameCallback);
    ~CGFrame() override;

    std::span<const std::unique_ptr<CView>> getViewList() const override { return getViews(); }

    void close() override;
    bool onMessage(const os::Message& message) override;
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;

    /// Reaches the view under the pointer during a drag too.
    bool onWheel(CPoint where, CMouseWheelAxis axis, float distance, CButtonState buttons) override;
    using CFrame::onWheel;

private:
    void passToHost(os::Message message) const;

    iVSTFrameCallbackInterface* frameCallback_;
};

} // namespace tonalith
