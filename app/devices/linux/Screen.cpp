#include "platform/os/linux/Screen.h"

#include "app/Failure.h"
#include "app/devices/Devices.h"
#include "app/devices/linux/EventReader.h"
#include "app/devices/linux/Subsystem.h"
#include "platform/os/Input.h"
#include "platform/os/MessageLoop.h"
#include "platform/os/Surface.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace tonalith::app {
namespace {

constexpr int kTickMilliseconds = 10;

constexpr std::pair<const char*, const char*> kHints[] = {
    {SDL_HINT_MOUSE_AUTO_CAPTURE, "1"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
};

/// SDL's own where its hint says nothing.
constexpr std::uint32_t kSdlDoubleClickMilliseconds = 500;

/// The pause by which SDL counts the clicks that it reports.
std::uint32_t sdlDoubleClickMilliseconds()
{
    const char* hint = SDL_GetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME);
    return hint && *hint ? static_cast<std::uint32_t>(SDL_atoi(hint)) : kSdlDoubleClickMilliseconds;
}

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
          picture_(os::windowSize(window)),
          real_(SDL_CreateWindow(os::windowTitle(window).c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, picture_.width(), picture_.height(), 0),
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
        if (const std::optional<os::Rect> changed = os::takePictureChange(window_); changed || events.exposed)
            show(events.exposed ? picture_.bounds() : *changed);
    }

    void followSize()
    {
        if (const os::Size size = os::windowSize(window_); size != picture_.size()) {
            picture_ = os::Surface(size);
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

    void show(os::Rect area)
    {
        SDL_Surface* shown = SDL_GetWindowSurface(real_.get());
        if (!shown)
            return;
        // A window manager may have forced another size on the real window.
        area = intersection(intersection(area, picture_.bounds()), {0, 0, shown->w, shown->h});
        if (area.empty())
            return;

        os::copyPicture(window_, area, picture_);
        const int pitch = picture_.width() * static_cast<int>(sizeof(os::Pixel));
        auto* target = static_cast<Uint8*>(shown->pixels) + area.top * shown->pitch +
                       area.left * shown->format->BytesPerPixel;
        SDL_ConvertPixels(area.width(), area.height(), SDL_PIXELFORMAT_XRGB8888,
                          &picture_.row(area.top)[area.left], pitch, shown->format->format, target,
                          shown->pitch);
        const SDL_Rect rect{area.left, area.top, area.width(), area.height()};
        SDL_UpdateWindowSurfaceRects(real_.get(), &rect, 1);
    }

    Subsystem video_{SDL_INIT_VIDEO, "cannot open the display"};
    os::WindowHandle window_;
    os::Surface picture_;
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
    // SDL counts a double click within the distance that a click may stray: it compares the second press with
    // the first along each axis, as a click is compared with its press. A larger radius from the environment
    // would let the press after a drag be the second of a double click.
    SDL_SetHintWithPriority(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, std::to_string(os::clickDistance()).c_str(),
                            SDL_HINT_OVERRIDE);
    os::setDoubleClickMilliseconds(sdlDoubleClickMilliseconds());
    return std::make_unique<Screen>(window);
}

} // namespace tonalith::app
