/*
 * Copies the command line without the program's name, and asks whether standard error is a
 * terminal.
 */
#include "platform/os/Terminal.h"

#include <unistd.h>

namespace tonalith::os {

std::vector<std::string> programArguments(int count, char** arguments)
{
    return {arguments + 1, arguments + count};
}

bool errorsGoToTerminal()
{
    return isatty(STDERR_FILENO) != 0;
}

} // namespace tonalith::os
