/*
 * Hosts the core's editor in a child window and keeps that window as large as the editor's frame.
 * Calls from the host pass down to the editor, with control numbers turned into parameter indices;
 * size changes come back up through onFrameMessage and followFrameSize to the owner's
 * requestResize. getRect refreshes the stored rectangle from which open sizes the window.
 */
#include "host/CTemplateCustomUI.h"

#include "core/Tags.h"
#include "editor/framework/VGEditor.h"
#include "host/ControlValues.h"
#include "platform/gui/CFrame.h"

namespace tonalith {

CTemplateCustomUI::CTemplateCustomUI(ITemplateProcess& owner)
    : owner_(owner), editor_(dynamic_cast<VGEditor*>(owner.getEditor()))
{
}

CTemplateCustomUI::~CTemplateCustomUI()
{
    close();
}

void CTemplateCustomUI::open(void* parent, int y)
{
    close();
    if (!parent)
        return;

    frameSize_ = {editorRect_.right - editorRect_.left, editorRect_.bottom - editorRect_.top};
    windowClass_.emplace("TemplateLocal");
    childWindow_.emplace(*windowClass_, "TemplateCustomUI", static_cast<os::WindowHandle>(parent),
                         os::Rect::at({0, y}, frameSize_));
    os::invalidate(childWindow_->handle());
    os::updateWindow(childWindow_->handle());

    if (editor_) {
        editor_->open(childWindow_->handle());
        // Set only after the editor is open, so followFrameSize below picks up a size that changed
        // during opening.
        editor_->setHostFrameCallback(this);
    }
    followFrameSize();
}

void CTemplateCustomUI::close()
{
    // The callback goes first, so that closing the editor sends no size change here. The window
    // must be gone before its class is unregistered.
    if (childWindow_ && editor_) {
        editor_->setHostFrameCallback(nullptr);
        editor_->close();
    }
    childWindow_.reset();
    windowClass_.reset();
}

HostRect CTemplateCustomUI::getRect()
{
    if (const std::optional<ERect> rect = editor_ ? editor_->getRect() : std::nullopt)
        editorRect_ = {rect->top, rect->left, rect->bottom, rect->right};
    return editorRect_;
}

void CTemplateCustomUI::idle()
{
    if (editor_)
        editor_->idle();
}

void CTemplateCustomUI::draw(const HostRect& area)
{
    if (editor_)
        editor_->draw({area.top, area.left, area.bottom, area.right});
}

void CTemplateCustomUI::setControlHighlight(int index, bool on, int colour)
{
    if (editor_)
        editor_->setControlHighlight(parameterOfControl(index), on, colour);
}

int CTemplateCustomUI::getControlAtPoint(int x, int y)
{
    // The bypass is the host's own control, and is not offered through the editor.
    const std::int32_t tag = editor_ ? editor_->tagAtPoint(x, y) : kNoTag;
    return isParameter(tag) && tag != kBypass ? controlOfParameter(tag) : 0;
}

std::int32_t CTemplateCustomUI::onFrameMessage(FrameMessage message, std::int32_t /*value*/)
{
    if (message == kFrameMsgSizeChanged)
        followFrameSize();
    return 0;
}

void CTemplateCustomUI::followFrameSize()
{
    const CFrame* frame = editor_ ? editor_->getFrame() : nullptr;
    const os::Size size = frame ? os::windowSize(frame->getWindow()) : os::Size{};
    if (size == frameSize_)
        return;
    // Stored before the resizing, so that a nested message with the same size ends at the test
    // above.
    frameSize_ = size;
    os::resizeWindow(childWindow_->handle(), size);
    owner_.requestResize();
}

} // namespace tonalith
