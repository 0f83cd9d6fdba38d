// A module that uses the system as the plug-in does: a timer, a child window and resources of its own.

#include "platform/os/Clock.h"
#include "platform/os/Input.h"
#include "platform/os/MessageLoop.h"
#include "platform/os/Resources.h"
#include "platform/os/Settings.h"
#include "platform/os/Window.h"

#include <memory>

namespace {

using namespace tonalith::os;

/// Passes presses on to the root window, and stores the time of each tick under the name in its resource.
class Guest final : MessageHandler {
public:
    explicit Guest(WindowHandle parent) : window_(class_, "Guest", parent, {10, 20, 60, 70}, this) {}

private:
    bool onMessage(const Message& message) override
    {
        if (message.type == MessageType::mouseDown)
            sendMessage(rootWindow(window_.handle()), message);
        return true;
    }

    static void noteTime() { writeSetting(*findResource("layout", "xml"), std::to_string(tickCount())); }

    WindowClass class_{"Guest"};
    Window window_;
    Timer timer_{10, noteTime};
};

std::unique_ptr<Guest> guest;

} // namespace

/// Moves into `parent`, or out with null. With nothing marked, a DLL exports every function.
extern "C" [[gnu::visibility("default")]] void visit(void* parent)
{
    guest = parent ? std::make_unique<Guest>(static_cast<WindowHandle>(parent)) : nullptr;
}
