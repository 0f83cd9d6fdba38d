#include "platform/os/linux/Screen.h"

#include "app/Failure.h"
#include "app/devices/Devices.h"
#include "app/devices/linux/EventReader.h"
#include "app/devices/linux/Subsystem.h"
#include "platform/os/Input.h"
#include "platform/os/MessageLoop.h"
#include "platform/os/Surface.h"

#include <cstdlib>

namespace tonalith::app {
namespace {

constexpr int kTickMilliseconds = 10;

constexpr std::pair<const char*, const char*> kHints[] = {
    {SDL_HINT_MOUSE_AUTO_CAPTURE, "1"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "4"},
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
};

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing.
void chooseDriver()
{
    if (isSet("DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        // The picture is drawn in software, and this driver can take it without starting OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else if (isSet("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    } else {
        throw Failure("there is no display (\"tonalith snapshot\" needs none)");
    }
}

/// Mirrors a top-level window of the in-process tree in a real one.
class Screen final : public Device {
public:
    explicit Screen(os::WindowHandle window)
        : window_(window),
          size_(os::windowSize(window)),
          real_(SDL_CreateWindow(os::windowTitle(window).c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, size_.width, size_.height, 0),
                SDL_DestroyWindow)
    {
        if (!real_ || !SDL_GetWindowSurface(real_.get()))
            failWithReason("cannot open a window");
    }

private:
    void tick()
    {
        const EventReader::Events events = reader_.read();
        for (const os::Message& input : events.input)
            os::feedInput(window_, input);
        followSize();
        followPointer();
        if (os::takePictureChange(window_) || events.exposed)
            showPicture();
    }

    void followSize()
    {
        if (const os::Size size = os::windowSize(window_); size != size_) {
            size_ = size;
            SDL_SetWindowSize(real_.get(), size.width, size.height);
        }
    }

    void followPointer()
    {
        if (const std::optional<os::Point> onScreen = os::takePointerPlacement()) {
            const os::Point place = os::fromScreen(window_, *onScreen);
            SDL_WarpMouseInWindow(real_.get(), place.x, place.y);
        }
        SDL_ShowCursor(os::isPointerVisible() ? SDL_ENABLE : SDL_DISABLE);
    }

    void showPicture()
    {
        SDL_Surface* shown = SDL_GetWindowSurface(real_.get());
        if (!shown)
            return;
        // A window manager may have forced another size on the real window.
        const os::Surface picture = os::windowPicture(window_);
        SDL_ConvertPixels(std::min(picture.width(), shown->w), std::min(picture.height(), shown->h),
                          SDL_PIXELFORMAT_XRGB8888, picture.pixels().data(),
                          picture.width() * static_cast<int>(sizeof(os::Pixel)), shown->format->format,
                          shown->pixels, shown->pitch);
        SDL_UpdateWindowSurface(real_.get());
    }

    Subsystem video_{SDL_INIT_VIDEO, "cannot open the display"};
    os::WindowHandle window_;
    os::Size size_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> real_;
    EventReader reader_;
    os::Timer timer_{kTickMilliseconds, [this] { tick(); }};
};

} // namespace

std::unique_ptr<Device> openScreen(os::WindowHandle window)
{
    chooseDriver();
    for (const auto& [name, value] : kHints)
        SDL_SetHint(name, value);
    return std::make_unique<Screen>(window);
}

} // namespace tonalith::app
