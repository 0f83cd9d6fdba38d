/*
 * Passes the arguments and the standard streams to runProgram, whose answer becomes the exit
 * status.
 */
#include "app/program/CommandLine.h"
#include "platform/os/Terminal.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace tonalith;
    return app::runProgram(os::programArguments(argc, argv),
                           {std::cout, std::cerr, os::errorsGoToTerminal()});
}
