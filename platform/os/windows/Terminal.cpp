#include "platform/os/Terminal.h"

#include <windows.h>

namespace tonalith::os {

bool errorsGoToTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

} // namespace tonalith::os
