#include "tests/module/support/Hosting.h"

#include "app/OfflinePass.h"
#include "app/Settings.h"
#include "platform/os/Settings.h"
#include "tests/support/Environment.h"
#include "tests/support/RandomSignal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tonalith::test {

app::AudioBuffer noise(int channels, int frames, double level)
{
    app::AudioBuffer audio(channels, frames);
    for (int channel = 0; channel < channels; ++channel) {
        const std::vector<double> signal = randomSignal(frames, channel + 1);
        for (int frame = 0; frame < frames; ++frame)
            audio.channel(channel)[frame] = static_cast<float>(level * signal[frame]);
    }
    return audio;
}

double largestDifference(const app::AudioBuffer& a, const app::AudioBuffer& b)
{
    if (a.channels() != b.channels() || a.frames() != b.frames())
        return HUGE_VAL;
    double largest = 0;
    for (int channel = 0; channel < a.channels(); ++channel) {
        for (int frame = 0; frame < a.frames(); ++frame) {
            const double difference = std::abs(a.channel(channel)[frame] - b.channel(channel)[frame]);
            largest = std::max(largest, std::isnan(difference) ? HUGE_VAL : difference);
        }
    }
    return largest;
}

app::AudioBuffer rendered(app::Instance& instance, app::AudioBuffer audio)
{
    app::renderInBlocks(instance, audio, audio.frames(), 512);
    return audio;
}

void set(app::Instance& instance, std::initializer_list<std::string_view> assignments)
{
    for (std::string_view assignment : assignments)
        app::assign(instance, assignment);
    advanceTime(150);
}

double naturalOf(const app::Instance& instance, std::string_view control)
{
    const int index = instance.findControl(control);
    return instance.toNatural(index, instance.getValue(index));
}

std::string bankWith(std::string_view parameters)
{
    return R"({"presets": [{"parameters": {)" + std::string(parameters) + R"(}}], "has48": "yes"})";
}

void prefer(std::string_view preferences)
{
    ASSERT_TRUE(os::writeSetting("globals", "{" + std::string(preferences) + "}"));
}

app::AutomationListener AutomationLog::listener()
{
    const auto note = [this](const char* what, int control) {
        notices.push_back(what + std::to_string(control));
    };
    return {
        .changed =
            [this, note](int control, ControlValue value) {
                note("change ", control);
                changes.emplace_back(control, value);
                lastValues[control] = value;
            },
        .touched = [note](int control) { note("touch ", control); },
        .released = [note](int control) { note("release ", control); },
    };
}

} // namespace tonalith::test
