/*
 * Starts an SDL subsystem and stops it again, and shuts SDL down with the last one.
 */
#include "app/devices/linux/Subsystem.h"

#include "app/Failure.h"

namespace tonalith::app {

Subsystem::Subsystem(Uint32 flag, const std::string& complaint) : flag_(flag)
{
    // Otherwise SDL would turn SIGINT and SIGTERM into quit events, which EventReader drops.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Tonalith");
    if (SDL_InitSubSystem(flag) != 0)
        failWithReason(complaint);
}

Subsystem::~Subsystem()
{
    SDL_QuitSubSystem(flag_);
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

void failWithReason(const std::string& complaint)
{
    throw Failure(complaint + " (" + SDL_GetError() + ")");
}

} // namespace tonalith::app
