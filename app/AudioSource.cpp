/*
 * Picks the source for a path: the test signal for exactly `:test`, a file reader for everything
 * else.
 */
#include "app/AudioSource.h"

#include "app/AudioReader.h"
#include "app/TestSignal.h"

namespace tonalith::app {

std::unique_ptr<AudioSource> openAudio(const std::filesystem::path& path)
{
    if (path == kTestSignalName)
        return std::make_unique<TestSignal>();
    return std::make_unique<AudioReader>(path);
}

} // namespace tonalith::app
