#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace tonalith {

/// The integer whose most significant byte is the first character.
constexpr std::int32_t fourCharacterCode(const char (&code)[5])
{
    return code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3];
}

enum EffectFlag : std::int32_t {
    effFlagsHasEditor = 0x1,
    effFlagsCanReplacing = 0x10,
    effFlagsProgramChunks = 0x20,
    effFlagsCanDoubleReplacing = 0x1000,
};

/// What a host may know about an effect. All but the latency is settled before audio starts.
struct AEffect {
    int numPrograms = 0;
    int numParams = 0;
    int numInputs = 0;
    int numOutputs = 0;
    std::int32_t flags = 0;
    std::int32_t uniqueID = 0;
    std::atomic<std::int32_t> initialDelay = 0; ///< The latency in frames.
    void* user = nullptr; ///< The host's own. Null while the effect is being constructed.
};

/// What an effect tells its host.
enum HostOpcode : std::int32_t {
    audioMasterAutomate = 0, ///< Parameter `index` is now `opt`.
    audioMasterWantMidi = 6,
    audioMasterIOChanged = 13, ///< The latency has changed.
    audioMasterBeginEdit = 43, ///< A gesture on parameter `index` begins.
    audioMasterEndEdit = 44,
};

/// The effect's only way to its host. Called on any thread but the audio thread. It may call straight
/// back into the effect, and must not wait for another thread that does.
using audioMasterCallback = std::function<std::intptr_t(AEffect& effect, HostOpcode opcode, int index,
                                                        std::intptr_t value, float opt)>;

} // namespace tonalith
