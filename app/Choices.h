#pragma once

#include "app/Instance.h"

#include <string>
#include <string_view>
#include <vector>

namespace tonalith::app {

/// One item of a stepped control: its natural value, and the name that the user knows it by.
struct Choice {
    double natural;
    std::string name;
};

/// The items of a stepped control in their order, named by the plug-in's own texts, or as the editor names
/// them where those give no name or give them out of order. Nothing for a continuous control, nor for one
/// whose items have no names.
std::vector<Choice> choicesOf(const Instance& instance, int control);

/// The item of that name, letter case aside.
const Choice* findChoice(const std::vector<Choice>& choices, std::string_view name);

} // namespace tonalith::app
