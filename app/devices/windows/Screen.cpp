#include "app/devices/Devices.h"

namespace tonalith::app {

std::unique_ptr<Device> openScreen(os::WindowHandle /*window*/)
{
    // A top-level window is the system's own, and on the screen already.
    return std::make_unique<Device>();
}

} // namespace tonalith::app
