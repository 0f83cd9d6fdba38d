#pragma once

#include "app/Instance.h"
#include "tests/module/stress/Dice.h"

#include <string>
#include <vector>

namespace tonalith::test {

/// Does to an instance what a host may do from any thread but the audio thread.
class RandomAutomation {
public:
    RandomAutomation(app::Instance& instance, Dice dice) : instance_(instance), dice_(dice) {}

    /// Moves controls, recalls a slot or a program, saves or loads the state, or asks questions.
    void act();

    /// Gives that many controls, of those that stay within the present slot, a random or an extreme value.
    void moveControls(int count);

private:
    ControlValue anyValue();
    void recallProgram();
    void saveOrLoad();
    void askQuestions();

    app::Instance& instance_;
    Dice dice_;
    const int slotControl_ = instance_.findControl("A/B");
    std::vector<std::string> savedStates_;
};

} // namespace tonalith::test
