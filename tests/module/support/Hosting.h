#pragma once

#include "app/AudioBuffer.h"
#include "app/Instance.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// For tests that reach the plug-in as a host does.

namespace tonalith::test {

constexpr int kHostRate = 48000;

/// White noise of that peak level, different in each channel and the same every time.
app::AudioBuffer noise(int channels, int frames, double level = 0.25);

/// Infinite when the two differ in shape, or a sample is not a number.
double largestDifference(const app::AudioBuffer& a, const app::AudioBuffer& b);

/// What the instance makes of `audio`, in blocks of 512 frames.
app::AudioBuffer rendered(app::Instance& instance, app::AudioBuffer audio);

/// Makes each assignment "NAME=VALUE", then lets enough time pass for the plug-in to catch up.
void set(app::Instance& instance, std::initializer_list<std::string_view> assignments);

/// The natural value that the host sees in the named control.
double naturalOf(const app::Instance& instance, std::string_view control);

/// A bank in plain text, whose first program has these members among its normalised parameters:
/// `R"("kGain": 0.75)"`.
std::string bankWith(std::string_view parameters);

/// Stores the user's preferences, such as `R"("FFT IR Len": 2)"`, for a module that is loaded afterwards.
void prefer(std::string_view preferences);

/// Notes what a plug-in tells its host, on one thread.
struct AutomationLog {
    app::AutomationListener listener();

    /// Each notice in turn: "touch 3", "change 3", "release 3".
    std::vector<std::string> notices;
    /// Each change in turn, as a host that writes automation records it.
    std::vector<std::pair<int, ControlValue>> changes;
    std::map<int, ControlValue> lastValues;
};

} // namespace tonalith::test
