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

class RealWindow : public testing::Test {
protected:
    RealWindow()
    {
        setenv("TONALITH", (os::programFolder() / "tonalith").c_str(), 1);
        setenv("BANK", bank.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        // The desktop's libraries never free what they take at their start.
        setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            unsetenv(variable);
    }

    const std::filesystem::path bank = scratchFolder() / "bank.tlx";
    const std::string play = R"("$TONALITH" play --save-bank "$BANK")";
};

TEST_F(RealWindow, ADraggedHandleIsFoundInTheSavedBank)
{
    Command server("Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null");
    const std::string display = server.read('\n');
    ASSERT_NE(display, "") << "Xvfb did not start";
    setenv("DISPLAY", (":" + display).c_str(), 1);

    Command program(play);
    ASSERT_THAT(program.read('\n'), HasSubstr("playing silently"));
    ASSERT_TRUE(windowTakesSize("760x630"));

    // Band 4 goes up by 9 dB and 2 octaves. Band 3 goes down by 6 dB after the pointer has left the window.
    onWindow("mousemove -w %1 404 164 mousedown 1 mousemove -w %1 507 102 mouseup 1");
    onWindow(
        "mousemove -w %1 293 164 mousedown 1 mousemove_relative -- -350 0 mousemove_relative 0 41 mouseup 1");

    // Input is handled in order, so the new layout also shows that the drags are done.
    onWindow("mousemove -w %1 735 19 click 1");
    ASSERT_TRUE(windowTakesSize("760x472"));
    program.terminate();
    EXPECT_EQ(program.read(), "");
    ASSERT_EQ(program.wait(), 0);

    const app::PlugInModule module;
    app::Instance instance(module.type(TypeKind::offline, 2), kHostRate);
    instance.loadState(os::readFile(bank, 1 << 24).bytes);
    EXPECT_NEAR(naturalOf(instance, "Band4 Gain"), 9, 0.1);
    EXPECT_NEAR(naturalOf(instance, "Band4 Frequency"), 8000, 200);
    EXPECT_NEAR(naturalOf(instance, "Band3 Gain"), -6, 0.1);
}

TEST_F(RealWindow, WithoutADisplayPlayFailsInOneLine)
{
    for (const std::string display : {"", "DISPLAY=:nowhere "}) {
        Command program("env " + display + play);
        EXPECT_THAT(program.read('\n'), HasSubstr(" display ("));
        EXPECT_EQ(program.read(), "");
        EXPECT_EQ(program.wait(), 1);
        EXPECT_FALSE(exists(bank));
    }
}

} // namespace
} // namespace tonalith::test
