#pragma once

#include <optional>

namespace tonalith {

class SettingsStore;

/// The ballistics of the meter envelopes.
enum MeterType : int { kMeterDigital, kMeterPPM, kMeterVU, kMeterBBC };

/// What becomes of the channel that a stereo mode leaves alone, during Solo or AutoListen.
enum SoloMode : int {
    kSoloSelect, ///< The processed channel takes its place.
    kSoloMute,
};

enum AnalyserSignal : int { kAnalyserSignalPre, kAnalyserSignalPost, kAnalyserSignalFollowsMeter };

/// What AutoListen puts in place of the band's own settings.
struct ListenOverrides {
    std::optional<float> gain;
    std::optional<float> q;
};

/// The preferences that the core acts on.
struct Preferences {
    bool simpleNumbers = false;
    int rebuildRate = 10; ///< Redesigns per second in the FFT modes.
    AnalyserSignal analyserSignal = kAnalyserSignalPost;
    double clipThreshold = 1;
    MeterType meterType = kMeterDigital;
    ListenOverrides autoListen;
    bool autoListenIgnoresQ = false;
    SoloMode soloMode = kSoloSelect;
    bool showTrueQ = false;
    bool abAutomation = true;
    int firLength = 8192;
};

/// Every index that the store may hold gives a usable setting.
Preferences readPreferences(const SettingsStore& store);

} // namespace tonalith
