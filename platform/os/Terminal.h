#pragma once

#include <string>
#include <vector>

namespace tonalith::os {

/// The arguments that `main` was given, without the program's name, in UTF-8.
std::vector<std::string> programArguments(int count, char** arguments);

/// True while the standard error stream is shown to someone, and not written to a file or a pipe.
bool errorsGoToTerminal();

} // namespace tonalith::os
