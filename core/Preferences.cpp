/*
 * Turns the integer indexes kept in the settings store into typed settings. Each is read by name
 * and brought into range by a lookup with a fallback, a comparison or a mask, so a stray index
 * still gives a usable setting.
 */
#include "core/Preferences.h"

#include "core/SettingsStore.h"

#include <array>

namespace tonalith {
namespace {

// A linear gain factor: 10^(-0.1 / 20) is about 0.988553.
constexpr double kTenthOfADecibelDown = 0.988553;

/// An index outside the options gives `otherwise`.
template <typename T>
T choose(int index, std::initializer_list<T> options, T otherwise)
{
    // With options {10, 20} and 40 as `otherwise`, index 1 gives 20, while 2 and -1 give 40.
    return index >= 0 && index < std::ssize(options) ? options.begin()[index] : otherwise;
}

} // namespace

Preferences readPreferences(const SettingsStore& store)
{
    // The index is masked with 3, so this needs four entries: 5 picks 8192, and -1 picks 131072.
    constexpr std::array kFirLengths{2048, 8192, 32768, 131072};
    using Override = std::optional<float>;
    const auto index = [&](std::string_view name) { return store.getPreference(name); };

    return {
        .simpleNumbers = index("Number format") != 0,
        .rebuildRate = choose(index("FFT Update throttle"), {10, 20}, 40),
        .analyserSignal = choose(index("Analyser Signal"),
                                 {kAnalyserSignalPre, kAnalyserSignalPost, kAnalyserSignalFollowsMeter},
                                 kAnalyserSignalPost),
        .clipThreshold = index("Clip threshold") == 0 ? 1 : kTenthOfADecibelDown,
        .meterType = static_cast<MeterType>(index("Meter Type") & 3),
        .autoListen = {.gain = choose<Override>(index("AutoListen Gain"), {std::nullopt, 12.0f, 0.0f},
                                                std::nullopt),
                       .q = choose<Override>(index("AutoListen Q"), {std::nullopt}, 12.0f)},
        .autoListenIgnoresQ = index("AutoListen Ignores Q") != 0,
        .soloMode = index("Solo Mode") == kSoloMute ? kSoloMute : kSoloSelect,
        .showTrueQ = index("Show True Q") != 0,
        .abAutomation = index("A/B Automation") != 0,
        .firLength = kFirLengths[index("FFT IR Len") & 3],
    };
}

} // namespace tonalith
