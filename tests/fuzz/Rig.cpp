#include "tests/fuzz/Rig.h"

#include "core/SettingsStore.h"
#include "platform/os/Input.h"
#include "platform/os/MessageLoop.h"
#include "tests/fuzz/Properties.h"
#include "tests/support/BackEnd.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tonalith::test {

namespace {

/// A whole number of every period that the product counts in, so that no frame differs from another.
constexpr int kFrameMilliseconds = 100;
constexpr int kBlockFrames = 32;

void passFrame()
{
    static std::int64_t time = 0;
    backend::setTime(time += kFrameMilliseconds);
}

/// Leads every path nowhere. The user's settings and banks are out of reach, no file dialog can start, and
/// preferences last only in memory.
void forgetSettings()
{
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "PATH"})
        setenv(variable, "/dev/null", 1);
    settingsStore().loadSettingsValues();
}

/// Runs before the core is made, which reads the settings and the clock.
const EditorFactory& inIsolation(const EditorFactory& createEditor)
{
    forgetSettings();
    passFrame();
    return createEditor;
}

bool isNormalised(float value)
{
    return value >= 0 && value <= 1;
}

} // namespace

Rig::Rig(const EditorFactory& createEditor)
    : core_(
          [this](AEffect&, HostOpcode opcode, int index, std::intptr_t, float value) {
              hear(opcode, index, value);
              return 0;
          },
          inIsolation(createEditor))
{
    core_.setCompressionLevel(0);
}

ParameterValues Rig::values() const
{
    ParameterValues values;
    for (int index = 0; index < kNumParams; ++index)
        values[index] = core_.getParameter(index);
    return values;
}

void Rig::playFrame()
{
    // The core puts this in place of an infinity.
    constexpr double kLimit = std::numeric_limits<float>::max();
    std::array<double, kBlockFrames> left{1, -1, 0.5};
    std::array<double, kBlockFrames> right{0.25};
    const std::array channels{left.data(), right.data()};
    core_.processDoubleReplacing(channels.data(), channels.data(), kBlockFrames);
    for (int frame = 0; frame < kBlockFrames; ++frame)
        require(std::abs(left[frame]) + std::abs(right[frame]) < kLimit, "the output is finite");

    passFrame();
    os::dispatchMessages();
    editor().idle();
}

void Rig::playFor(int milliseconds)
{
    for (int passed = 0; passed <= milliseconds; passed += kFrameMilliseconds)
        playFrame();
}

void Rig::checkAtRest() const
{
    for (const float value : values())
        require(isNormalised(value), "every value lies in 0..1");
    for (const auto& [index, count] : openGestures_)
        require(count == 0, "every gesture ends");
    require(os::isPointerVisible(), "the pointer comes back");
}

void Rig::startFrom(std::string_view bank)
{
    forgetSettings();
    settingsStore().seedSettingsValues({}); // It has the defaults already.
    require(core_.loadChunk(bank, false), "a saved bank loads");
    core_.clearEditHistory();
    core_.setClipped(false);
    core_.resume();
}

void Rig::hear(HostOpcode opcode, int index, float value)
{
    if (opcode == audioMasterAutomate)
        require(!isParameter(index) || isNormalised(value), "the host hears values in 0..1");
    else if (opcode == audioMasterBeginEdit)
        ++openGestures_[index];
    else if (opcode == audioMasterEndEdit)
        require(--openGestures_[index] >= 0, "a gesture begins before it ends");
    else
        return;
    ++reports_;
}

} // namespace tonalith::test
