#pragma once

#include "platform/gui/CFontDesc.h"
#include "platform/gui/CViewContainer.h"
#include "platform/gui/DirtyRegion.h"
#include "platform/gui/InputRouter.h"
#include "platform/gui/Keys.h"
#include "platform/gui/VSTGUIEditorInterface.h"
#include "platform/os/Surface.h"
#include "platform/os/Window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tonalith {

class Overlay;

/// The root of an editor's views, and the child window that shows them. It paints what is dirty into a
/// picture of its own, and copies that to the window. [window thread]
///
/// A frame that a listener may destroy must be owned by a `std::shared_ptr`, as AEffGUIEditor's is: each
/// event then keeps it alive to its end.
class CFrame : public CViewContainer, public os::MessageHandler, public std::enable_shared_from_this<CFrame> {
public:
    /// The width and the height are limited to this.
    static constexpr int kMaxSide = 4096;

    /// Makes the window inside `parentWindow`, an os::WindowHandle; a null one gives a frame without a
    /// window. No message arrives during construction. `editor` may be null, and is not owned.
    CFrame(const CRect& size, void* parentWindow, VSTGUIEditorInterface* editor);
    ~CFrame() override;

    /// Removes the views, ends the open gestures, forgets the editor and destroys the window.
    virtual void close();

    /// From then on its controls call no listener, which may be gone before they are.
    bool isClosed() const { return closed_; }

    /// Null once closed.
    os::WindowHandle getWindow() const { return window_ ? window_->handle() : nullptr; }
    VSTGUIEditorInterface* getEditor() const { return editor_; }
    const CFontDesc& getFont() const { return font_; }

    /// Every message of the window. An override passes on those that it does not keep from the kit.
    bool onMessage(const os::Message& message) override;

    /// Gives the views their onIdle(), and then redraws.
    virtual void idle();

    /// Paints and shows whatever is dirty or invalid.
    void redraw();

    /// The frame's rectangle, whose corner is always (0, 0).
    const CRect& getSize() const { return getViewSize(); }

    /// Resizes the frame and its window, and by as much the parent window and those around that. An
    /// outer top-level window is left to the host.
    void setSize(int width, int height);

    /// The view that had the focus gets its looseFocus(), after the change. takeFocus() is not called.
    void setFocusView(CView* view);
    CView* getFocusView() const { return focusView_; }

    /// A child of the frame that alone gets the presses and the wheel, or null.
    void setModalView(CView* child) { modalView_ = child; }
    CView* getModalView() const { return modalView_; }

    /// Pass an edit gesture on to the editor. An end without its begin is dropped.
    void beginEdit(std::int32_t tag);
    void endEdit(std::int32_t tag);

    /// Shows one line over the views, until the next click or key.
    void showMessage(std::string_view text);

    /// Cancels the overlay that is open, if any, and gives the new one the keyboard.
    void openOverlay(std::shared_ptr<Overlay> overlay);

    /// Takes the overlay away without telling it, and hands the keyboard back.
    void closeOverlay();

    /// A share of it, since its handlers may close it.
    std::shared_ptr<Overlay> getOverlay() const { return overlay_; }

    /// Ends the press in progress with a release at kNowhere.
    void cancelPress();

    /// Turns the wheel over whatever lies under the pointer.
    bool turnWheelAtPointer(float distance);

    /// Above 0 when the key was used, which is when an overlay is open. Tab never is.
    virtual int onKeyDown(const VstKeyCode& key);
    virtual int onKeyUp(const VstKeyCode& key);

    void invalid() override;
    void invalidRect(const CRect& rect) override;
    void drawBackgroundRect(CDrawContext& context, const CRect& updateRect) override;
    CView* getViewAt(CPoint where, bool deep = false) const override;
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtonState buttons) override;

    /// Does nothing during a drag.
    bool onWheel(CPoint where, CMouseWheelAxis axis, float distance, CButtonState buttons) override;
    using CViewContainer::onWheel;

protected:
    /// Marks an event in progress, during which neither the frame nor a removed view is destroyed. The
    /// window's messages and the frame's own handlers have one already.
    class EventScope {
    public:
        explicit EventScope(CFrame& frame);
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        CFrame& frame_;
        std::shared_ptr<CFrame> keepAlive_;
    };

private:
    friend class CViewContainer;

    void retire(std::vector<std::unique_ptr<CView>> views);
    void destroyRetiredViews();
    void endInteractions();
    void endOpenEdits();
    void cancelOverlay();
    void paint(const CRect& area);

    VSTGUIEditorInterface* editor_;
    CFontDesc font_;
    os::Surface picture_;
    DirtyRegion dirtyRegion_;
    bool redrawing_ = false;
    bool closed_ = false;

    InputRouter input_{*this};
    CView* focusView_ = nullptr;
    CView* modalView_ = nullptr;
    std::shared_ptr<Overlay> overlay_;
    os::WindowHandle keyboardOwner_ = nullptr; ///< Who had the keyboard before the overlay.
    std::vector<std::int32_t> openEdits_;

    int eventDepth_ = 0;
    std::vector<std::unique_ptr<CView>> retired_;

    std::optional<os::WindowClass> windowClass_;
    std::optional<os::Window> window_;
};

} // namespace tonalith
