#pragma once

#include "dsp/Relaxed.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tonalith {

class PlugBase;
struct JSONNode;

enum EditorLayout : int { kLayoutFull, kLayoutGraph, kLayoutKnobs };

inline constexpr int kNumLayouts = 3;
inline constexpr std::int16_t kLayoutWidth = 760;
inline constexpr std::array<std::string_view, kNumLayouts> kLayoutNames{"ui", "uigraph", "uiknobs"};
inline constexpr std::array<std::int16_t, kNumLayouts> kLayoutHeights{630, 472, 329};

/// The editor's part of a saved state. Any thread may read and change it.
struct EditorState {
    Relaxed<EditorLayout> currentPage = kLayoutFull; ///< The layout asked for, which may not be built yet.
    Relaxed<bool> analyserOn = false;
    Relaxed<bool> meterPreEQ = false;
    Relaxed<int> lastAB = 1; ///< The A/B slot that a right click on its menu goes back to.

    /// Ignores a number that names no layout.
    void selectPage(int page);

    /// Appends the member "settings". A bank's also names the current slot and program of `core`.
    void save(JSONNode& root, bool isPreset, const PlugBase& core) const;

    /// What is missing or out of range keeps its value.
    void load(const JSONNode& root, bool isPreset);
};

} // namespace tonalith
