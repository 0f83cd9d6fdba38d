#include "editor/framework/WheelHook.h"

#include "platform/os/Input.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tonalith {
namespace {

std::vector<os::WindowHandle> frameWindowList;
std::optional<os::MouseHook> wheelHook;

bool wheelHookProc(const os::Message& message)
{
    if (message.type != os::MessageType::mouseWheel)
        return false;
    const os::WindowHandle window = os::windowAt(message.position);
    if (std::find(frameWindowList.begin(), frameWindowList.end(), window) == frameWindowList.end())
        return false;

    os::Message local = message;
    local.position = os::fromScreen(window, message.position);
    os::sendMessage(window, local);
    return true;
}

} // namespace

void addFrameWindow(os::WindowHandle window)
{
    frameWindowList.push_back(window);
}

void removeFrameWindow(os::WindowHandle window)
{
    std::erase(frameWindowList, window);
    if (frameWindowList.empty())
        removeWheelHook();
}

void installWheelHook()
{
    if (!wheelHook && !frameWindowList.empty())
        wheelHook.emplace(wheelHookProc);
}

void removeWheelHook()
{
    wheelHook.reset();
}

} // namespace tonalith
