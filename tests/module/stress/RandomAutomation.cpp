#include "tests/module/stress/RandomAutomation.h"

namespace tonalith::test {

void RandomAutomation::act()
{
    switch (dice_.between(0, 11)) {
    case 0:
        instance_.setValue(slotControl_, instance_.toControlValue(slotControl_, dice_.between(0, 7)));
        break;
    case 1:
        recallProgram();
        break;
    case 2:
        saveOrLoad();
        break;
    case 3:
        askQuestions();
        break;
    default:
        moveControls(dice_.oneOf({1, 4, 30}));
    }
}

void RandomAutomation::moveControls(int count)
{
    for (int moved = 0; moved < count; ++moved) {
        if (const int control = dice_.between(1, instance_.info().controlCount); control != slotControl_)
            instance_.setValue(control, anyValue());
    }
}

ControlValue RandomAutomation::anyValue()
{
    // A millionth of the range, which is all that a saved state can tell apart.
    constexpr int kHair = 4295;
    const int hair = dice_.between(0, kHair);
    if (dice_.oneIn(2))
        return dice_.oneOf({kControlBottom, kControlTop, kControlBottom + hair, kControlTop - hair, -hair});
    return dice_.between(kControlBottom, kControlTop);
}

/// The host has no control for the programs, but a bank may name one. A bank must set something, so this
/// one sets the first program's gain too.
void RandomAutomation::recallProgram()
{
    const std::string program = std::to_string(dice_.between(0, 19));
    const std::string gain = std::to_string(dice_.between(0, 100) / 100.0);
    instance_.loadState(R"({"presets": [{"parameters": {"kGain": )" + gain +
                        R"(}}], "settings": {"currentPreset": )" + program + "}}");
}

void RandomAutomation::saveOrLoad()
{
    if (savedStates_.empty() || dice_.oneIn(2))
        savedStates_.push_back(instance_.saveState());
    else
        instance_.loadState(dice_.oneOf(savedStates_));
}

void RandomAutomation::askQuestions()
{
    const int control = dice_.between(1, instance_.info().controlCount);
    instance_.textOf(control, instance_.getValue(control));
    instance_.latency();
    instance_.meters();
    instance_.resetMeters();
}

} // namespace tonalith::test
