#include "platform/os/Terminal.h"

#include <unistd.h>

namespace tonalith::os {

bool errorsGoToTerminal()
{
    return isatty(STDERR_FILENO) != 0;
}

} // namespace tonalith::os
