/*
 * Words the one-line messages that end a command, and turns error codes into exceptions: `check`
 * lets `kNoError` pass and throws any other code as a `PlugInFailure`.
 */
#include "app/Failure.h"

#include "platform/os/Files.h"

namespace tonalith::app {

Failure::Failure(std::string_view action, const std::filesystem::path& path, std::string_view reason)
    : runtime_error("cannot " + std::string(action) + " " + os::toUtf8(path) + ": " + std::string(reason))
{
}

PlugInFailure::PlugInFailure(ErrorCode code)
    : Failure("the plug-in failed with error " + std::to_string(code)), code_(code)
{
}

void check(ErrorCode answer)
{
    if (answer != kNoError)
        throw PlugInFailure(answer);
}

} // namespace tonalith::app
