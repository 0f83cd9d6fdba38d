#include "app/EditorWindow.h"

namespace tonalith::app {
namespace {

/// Leaves room on the screen for the title bar.
constexpr os::Point kOrigin{64, 64};

} // namespace

EditorWindow::EditorWindow(Instance& instance, std::function<void()> onClose)
    : onClose_(std::move(onClose)),
      window_(windowClass_, "Tonalith", nullptr, os::Rect::at(kOrigin, editorSize(instance)), this),
      editor_(instance, window_.handle())
{
}

bool EditorWindow::onMessage(const os::Message& message)
{
    if (message.type != os::MessageType::close || !onClose_)
        return false;
    onClose_();
    return true;
}

} // namespace tonalith::app
