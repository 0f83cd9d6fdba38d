#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace tonalith {

// Saved states and layouts refer to tags by name, so one list gives both the constants and their text.
#define TONALITH_DEFINE_TAGS(...)                                                                            \
    enum Tag : int { __VA_ARGS__ };                                                                          \
    inline constexpr std::string_view kTagEnumText = #__VA_ARGS__;

// clang-format off
TONALITH_DEFINE_TAGS(
    kBypass=0, kGain, kMode, kMusicality, kScale, kFShift, kStereoMode, kAutoListenMode,
    kHPF2Bypass, kHPF2Frequency, kHPF2Order,
    kHPFBypass, kHPFFrequency, kHPFResonance, kHPFOrder,
    kBand1Bypass, kBand1Gain, kBand1Frequency, kBand1Q, kBand1Type, kBand1Shift,
    kBand2Bypass, kBand2Gain, kBand2Frequency, kBand2Q, kBand2Type,
    kBand3Bypass, kBand3Gain, kBand3Frequency, kBand3Q, kBand3Type,
    kBand4Bypass, kBand4Gain, kBand4Frequency, kBand4Q, kBand4Type,
    kBand5Bypass, kBand5Gain, kBand5Frequency, kBand5Q, kBand5Type,
    kBand6Bypass, kBand6Gain, kBand6Frequency, kBand6Q, kBand6Type, kBand6Shift,
    kLPFBypass, kLPFFrequency, kLPFResonance, kLPFOrder,
    kABBank, kSolo,
    kNumParams,

    kGUIEQGraph=500, kGUIPresetMenu, kGUIProcessMode, kGUIStereoMode, kGUIAnalyser, kGUIVU, kGUISetup,
    kGUIPageChange, kGUISelectedBand, kGUISave, kGUILoad, kGUIUndo, kGUIRedo, kGUIPresetPrev, kGUIPresetNext,
    kGUIPresetName, kGUIABMenu, kGUIABMenuAlt, kGUICopyTo, kGUIMeterPrePost, kGUIFlat, kGUIPrefsChange,
    kGUIClip, kGUIMeterReadout,

    kNumPrograms=20)
// clang-format on

#undef TONALITH_DEFINE_TAGS

inline constexpr int kNumABSlots = 8;
inline constexpr int kNumBands = 6; ///< The parametric bands. The three pass filters come on top.

/// The natural value of kStereoMode.
enum StereoMode : int {
    kStereoModeStereo,
    kStereoModeMid,
    kStereoModeSide,
    kStereoModeLeft,
    kStereoModeRight
};

/// One parameter of each of the bands 1 to 6, in that order.
using BandParams = std::array<int, kNumBands>;

inline constexpr BandParams kBandBypassParams{kBand1Bypass, kBand2Bypass, kBand3Bypass,
                                              kBand4Bypass, kBand5Bypass, kBand6Bypass};
inline constexpr BandParams kBandGainParams{kBand1Gain, kBand2Gain, kBand3Gain,
                                            kBand4Gain, kBand5Gain, kBand6Gain};
inline constexpr BandParams kBandFrequencyParams{kBand1Frequency, kBand2Frequency, kBand3Frequency,
                                                 kBand4Frequency, kBand5Frequency, kBand6Frequency};
inline constexpr BandParams kBandQParams{kBand1Q, kBand2Q, kBand3Q, kBand4Q, kBand5Q, kBand6Q};
inline constexpr BandParams kBandTypeParams{kBand1Type, kBand2Type, kBand3Type,
                                            kBand4Type, kBand5Type, kBand6Type};

/// The band, 1 to 6, whose entry in `params` is `tag`. A band's number is also its row in the bank.
constexpr std::optional<int> bandOf(const BandParams& params, int tag)
{
    const auto found = std::find(params.begin(), params.end(), tag);
    return found != params.end() ? std::optional(static_cast<int>(found - params.begin()) + 1) : std::nullopt;
}

constexpr bool isParameter(int tag)
{
    return tag >= 0 && tag < kNumParams;
}

constexpr bool isProgram(int program)
{
    return program >= 0 && program < kNumPrograms;
}

constexpr bool isABSlot(int slot)
{
    return slot >= 0 && slot < kNumABSlots;
}

/// The normalised value of kABBank that names `slot`.
constexpr float abSlotValue(int slot)
{
    return static_cast<float>(slot) / (kNumABSlots - 1);
}

} // namespace tonalith
