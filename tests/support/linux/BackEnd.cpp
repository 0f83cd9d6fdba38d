/*
 * Builds the tests' world on Linux out of environment variables and files. enterWorld points the
 * home and XDG folders into the world's folder, and the functions for settings and dialogs find
 * their files through those same variables, so it has to run before them. File dialogs are
 * answered and observed through two files in the world. Time, timers and input are passed straight
 * on to the os layer.
 */
#include "tests/support/BackEnd.h"

#include "platform/os/Input.h"
#include "platform/os/linux/ManualClock.h"
#include "platform/os/linux/Screen.h"
#include "tests/support/Environment.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tonalith::test {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWorldVariable = "TONALITH_TEST_WORLD";

// getenv gives null until enterWorld has set the variable, and a path cannot be made from that.
fs::path inWorld(const char* name)
{
    return fs::path(std::getenv(kWorldVariable)) / name;
}

fs::path settingFile(std::string_view name)
{
    return fs::path(std::getenv("XDG_CONFIG_HOME")) / "Quorvane" / "Tonalith" / name;
}

} // namespace

void backend::enterWorld(const fs::path& world)
{
    // Built only once, from the PATH the program started with, or each test would put the folder
    // in front yet again.
    static const std::string searchPath =
        TONALITH_TEST_PROGRAMS ":" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    setenv("PATH", searchPath.c_str(), 1);
    setenv(kWorldVariable, world.c_str(), 1);

    fs::create_directory(inWorld("home"));
    setenv("HOME", inWorld("home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", inWorld("config").c_str(), 1);
    setenv("XDG_DATA_HOME", inWorld("data").c_str(), 1);

    // Read on the first entry, before a test can change it, and put back on every later one.
    static const std::uint32_t systemDoubleClickTime = os::doubleClickMilliseconds();
    os::setDoubleClickMilliseconds(systemDoubleClickTime);
}

// Nothing to undo: the next enterWorld sets the same variables again.
void backend::leaveWorld() {}

void backend::setTime(std::int64_t milliseconds)
{
    os::setManualTime(milliseconds);
}

std::optional<std::int64_t> backend::nextTimerTick()
{
    return os::nextTimerTick();
}

void backend::claimScreen() {}

void backend::injectInput(os::WindowHandle topLevel, const os::Message& input)
{
    os::feedInput(topLevel, input);
}

void setDoubleClickTime(int milliseconds)
{
    os::setDoubleClickMilliseconds(static_cast<std::uint32_t>(milliseconds));
}

int runningTimers()
{
    return os::timerCount();
}

void chooseInFileDialog(const fs::path& file)
{
    // Opening the file truncates it, so a second choice replaces the first.
    std::ofstream(inWorld("dialog-answer")) << file.native() << '\n';
}

std::optional<os::FileDialogRequest> lastFileDialog()
{
    // There is no such file until a dialog has been asked for in this world.
    std::ifstream arguments(inWorld("dialog-arguments"));
    if (!arguments)
        return std::nullopt;

    os::FileDialogRequest request;
    for (std::string line; std::getline(arguments, line);) {
        // Cuts at the first '=', so later ones stay in the value: "--file-filter=*.txt" gives
        // "*.txt", and then the extension "txt". Without a '=', npos + 1 wraps to 0 and the whole
        // line is kept. A file name that ends in '/' is a folder, and loses the slash.
        const std::string value = line.substr(line.find('=') + 1);
        if (line == "--save")
            request.purpose = os::FileDialogRequest::Purpose::save;
        else if (line.starts_with("--title="))
            request.title = value;
        else if (line.starts_with("--file-filter=*."))
            request.extension = value.substr(2);
        else if (line.starts_with("--filename="))
            request.initialPath = value.ends_with('/') ? fs::path(value).parent_path() : fs::path(value);
    }
    return request;
}

std::optional<std::string> storedSettingBytes(std::string_view name)
{
    std::ifstream file(settingFile(name), std::ios::binary);
    if (!file)
        return std::nullopt;
    // A value that is stored but empty gives an empty string, not nullopt.
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void eraseSetting(std::string_view name)
{
    // Removing a file that is not there is no error.
    fs::remove(settingFile(name));
}

} // namespace tonalith::test
