#include "platform/os/Terminal.h"

#include "platform/os/windows/Native.h"

#include <shellapi.h>

#include <memory>

namespace tonalith::os {

// Those of `main` have been through the user's code page, which loses most of the world's letters.
std::vector<std::string> programArguments(int /*count*/, char** /*arguments*/)
{
    int count = 0;
    const std::unique_ptr<wchar_t*[], decltype(&LocalFree)> wide(
        CommandLineToArgvW(GetCommandLineW(), &count), LocalFree);
    std::vector<std::string> arguments;
    for (int index = 1; index < count; ++index)
        arguments.push_back(fromWide(wide[index]));
    return arguments;
}

bool errorsGoToTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

} // namespace tonalith::os
