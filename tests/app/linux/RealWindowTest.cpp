#include "platform/os/Files.h"
#include "tests/module/support/Hosting.h"
#include "tests/support/Environment.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace tonalith::test {
namespace {

using testing::HasSubstr;

/// A running shell command, with all its output in one stream. It does not outlive the test.
class Command {
public:
    explicit Command(const std::string& line)
    {
        const std::string script = "exec 2>&1 " + line;
        int ends[2] = {};
        EXPECT_EQ(pipe(ends), 0);
        id_ = fork();
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(ends[1], STDOUT_FILENO);
            execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        output_ = fdopen(ends[0], "r");
    }

    ~Command()
    {
        terminate();
        wait();
        std::fclose(output_);
    }

    /// Up to the end of the output, or to the first `stop`, which is dropped.
    std::string read(int stop = EOF)
    {
        std::string text;
        for (int next = 0; (next = std::fgetc(output_)) != EOF && next != stop;)
            text += static_cast<char>(next);
        return text;
    }

    void terminate()
    {
        if (id_ > 0)
            kill(id_, SIGTERM);
    }

    /// The exit status, or -1 if a signal ended it.
    int wait()
    {
        int status = 0;
        return id_ > 0 && waitpid(std::exchange(id_, 0), &status, 0) > 0 && WIFEXITED(status)
                   ? WEXITSTATUS(status)
                   : -1;
    }

private:
    pid_t id_;
    std::FILE* output_;
};

/// Runs xdotool's commands on the program's window, once that shows.
std::string onWindow(const std::string& commands)
{
    return Command("timeout 60 xdotool search --sync --onlyvisible --name '^Tonalith$' " + commands).read();
}

bool windowTakesSize(const std::string& size)
{
    constexpr int kAttempts = 2000;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (onWindow("getwindowgeometry").ends_with("Geometry: " + size + "\n"))
            return true;
    }
    return false;
}

// Places in the full layout.
constexpr std::string_view kUndoButton = "697 408";
constexpr std::string_view kBand1GainKnob = "207 388"; ///< 20 pixels upwards are 3.6 dB.
/// A click on the output slider's track here fetches its handle to 20.7 dB, and each pixel of a drag upwards
/// from there adds 0.3 dB.
constexpr std::string_view kOutputTrackHigh = "596 99";
/// Here the handle comes to -12.3 dB, and 4 pixels lower to -13.5.
constexpr std::string_view kOutputTrackLow = "596 209";

/// xdotool's command that moves the pointer to a place in the window.
std::string at(std::string_view place)
{
    return "mousemove -w %1 " + std::string(place);
}

class RealWindow : public testing::Test {
protected:
    RealWindow()
    {
        setenv("TONALITH", (os::programFolder() / "tonalith").c_str(), 1);
        setenv("BANK", bank.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        // The desktop's libraries never free what they take at their start.
        setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
        for (const char* variable :
             {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", kDoubleClickTime, kDoubleClickRadius})
            unsetenv(variable);
    }

    /// Plays on a screen of its own, where xdotool does each of `commands` in the window in turn, and ends
    /// the program once it has handled them all. It saves the bank as it ends.
    void play(std::initializer_list<std::string_view> commands)
    {
        Command server("Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null");
        const std::string display = server.read('\n');
        ASSERT_NE(display, "") << "Xvfb did not start";
        setenv("DISPLAY", (":" + display).c_str(), 1);

        Command program(playCommand);
        ASSERT_THAT(program.read('\n'), HasSubstr("playing silently"));
        ASSERT_TRUE(windowTakesSize("760x630"));
        for (const std::string_view line : commands)
            onWindow(std::string(line));

        // Input is handled in order, so the new layout also shows that the commands are done.
        onWindow(at("735 19") + " click 1");
        ASSERT_TRUE(windowTakesSize("760x472"));
        program.terminate();
        EXPECT_EQ(program.read(), "");
        ASSERT_EQ(program.wait(), 0);
    }

    /// The natural value of the control in the bank that the program saved.
    double saved(std::string_view control) const
    {
        const app::PlugInModule module;
        app::Instance instance(module.type(TypeKind::offline, 2), kHostRate);
        instance.loadState(os::readFile(bank, 1 << 24).bytes);
        return naturalOf(instance, control);
    }

    /// SDL's longest pause between the two presses of a double click, and their greatest distance, which the
    /// user may choose.
    static constexpr const char* kDoubleClickTime = "SDL_MOUSE_DOUBLE_CLICK_TIME";
    static constexpr const char* kDoubleClickRadius = "SDL_MOUSE_DOUBLE_CLICK_RADIUS";
    const std::filesystem::path bank = scratchFolder() / "bank.tlx";
    const std::string playCommand = R"("$TONALITH" play --save-bank "$BANK")";
};

TEST_F(RealWindow, ADraggedHandleIsFoundInTheSavedBank)
{
    // Band 4 goes up by 9 dB and 2 octaves. Band 3 goes down by 6 dB after the pointer has left the window.
    play({at("404 164") + " mousedown 1 " + at("507 102") + " mouseup 1",
          at("293 164") + " mousedown 1 mousemove_relative -- -350 0 mousemove_relative 0 41 mouseup 1"});
    EXPECT_NEAR(saved("Band4 Gain"), 9, 0.1);
    EXPECT_NEAR(saved("Band4 Frequency"), 8000, 200);
    EXPECT_NEAR(saved("Band3 Gain"), -6, 0.1);
}

TEST_F(RealWindow, ADoubleClickOnASlidersTrackIsOneStepWithinTheDoubleClickTimeThatSDLTakes)
{
    // This user allows a longer pause between the two presses than the usual half second. A double click on
    // band 1's knob, which has gone up, shows that SDL takes the time. Each press lies far from the one
    // before, but for the second of each double click.
    setenv(kDoubleClickTime, "1500", 1);
    const std::string slowDoubleClick = " click 1 sleep 0.8 click 1";
    play({at(kBand1GainKnob) + " mousedown 1 mousemove_relative 0 -20 mouseup 1",
          at(kOutputTrackHigh) + " mousedown 1 mousemove_relative 0 -10 mouseup 1",
          at(kBand1GainKnob) + slowDoubleClick, at(kOutputTrackLow) + slowDoubleClick,
          at(kUndoButton) + " click 1"});
    ASSERT_EQ(saved("Band1 Gain"), 0) << "SDL has not taken the time from " << kDoubleClickTime;
    EXPECT_NEAR(saved("Gain"), 23.7, 0.1) << "Undo after the double click on the track";
}

TEST_F(RealWindow, ASecondPressIsADoubleClickAfterAClickAndNeverAfterADrag)
{
    // The first press fetches the handle to -12.3 dB. A drag 4 pixels lower takes it to -13.5, while a press
    // there lands on the handle. A double click puts the output back to 0 dB. A click may stray as far from
    // its press as a double click's second press from its first, and a radius in the environment changes
    // nothing. A drag that comes back is no click either.
    struct Case {
        std::string radius;
        std::string hand;
        double gain;
    };
    const Case cases[] = {
        {"", "mousedown 1 mousemove_relative 0 3 mouseup 1 mousedown 1 mouseup 1", 0},
        {"", "mousedown 1 mousemove_relative 0 4 mouseup 1 mousedown 1 mouseup 1", -13.5},
        {"", "mousedown 1 mouseup 1 mousemove_relative 0 4 mousedown 1 mouseup 1", -12.3},
        {"8", "mousedown 1 mouseup 1 mousemove_relative 0 4 mousedown 1 mouseup 1", -12.3},
        {"",
         "mousedown 1 mousemove_relative 0 5 sleep 0.1 mousemove_relative 0 -5 mouseup 1 mousedown 1 mouseup "
         "1",
         -12.3},
    };
    for (const auto& [radius, hand, gain] : cases) {
        if (!radius.empty())
            setenv(kDoubleClickRadius, radius.c_str(), 1);
        play({at(kOutputTrackLow) + " " + hand});
        EXPECT_NEAR(saved("Gain"), gain, 0.1) << hand << ", " << kDoubleClickRadius << "=" << radius;
    }
}

TEST_F(RealWindow, WithoutADisplayPlayFailsInOneLine)
{
    for (const std::string display : {"", "DISPLAY=:nowhere "}) {
        Command program("env " + display + playCommand);
        EXPECT_THAT(program.read('\n'), HasSubstr(" display ("));
        EXPECT_EQ(program.read(), "");
        EXPECT_EQ(program.wait(), 1);
        EXPECT_FALSE(exists(bank));
    }
}

} // namespace
} // namespace tonalith::test
