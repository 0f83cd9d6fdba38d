#pragma once

#include "app/program/Console.h"

#include <string>
#include <vector>

namespace tonalith::app {

/// The whole program. Answers its exit status: 0, or 1 when a command fails, or 2 when the arguments
/// make no sense. Either failure is told in one line.
int runProgram(const std::vector<std::string>& arguments, const Console& console);

} // namespace tonalith::app
