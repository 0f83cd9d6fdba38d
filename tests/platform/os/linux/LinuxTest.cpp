/*
 * Checks what is special to Linux: settings kept as files and locked between processes, symbolic
 * links and permissions, a missing font, external dialog programs and picture changes. Environment
 * variables are pointed at the scratch folder for the length of a test, so that the code under
 * test finds only what the test has put there.
 */
#include "platform/os/FileDialog.h"
#include "platform/os/Files.h"
#include "platform/os/MessageLoop.h"
#include "platform/os/Settings.h"
#include "platform/os/SystemFont.h"
#include "platform/os/linux/Screen.h"
#include "tests/support/Environment.h"
#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <future>

namespace tonalith::os {
namespace {

namespace fs = std::filesystem;

/// Sets an environment variable to the scratch folder while it lives.
class ScratchVariable {
public:
    explicit ScratchVariable(const char* name)
        : name_(name), before_(std::getenv(name) ? std::getenv(name) : "")
    {
        setenv(name, test::scratchFolder().c_str(), 1);
    }
    // A variable that was not set before is left behind as an empty one.
    ~ScratchVariable() { setenv(name_, before_.c_str(), 1); }

private:
    // Only the pointer is kept, so the name has to outlive the object, as a literal does.
    const char* name_;
    // A copy, because setenv may invalidate what getenv returned.
    std::string before_;
};

// Writes a shell script that poses as the dialog program. It is found only while PATH names the
// scratch folder, so the script has to make do with what the shell has built in.
void installKdialog(const std::string& script)
{
    const fs::path program = test::scratchFolder() / "kdialog";
    ASSERT_FALSE(replaceFile(program, "#!/bin/sh\n" + script));
    fs::permissions(program, fs::perms::owner_all);
}

TEST(Linux, SettingsAreFilesInTheUsersConfiguration)
{
    const ScratchVariable configuration("XDG_CONFIG_HOME");
    const fs::path file = test::scratchFolder() / "Quorvane/Tonalith/Path";
    ASSERT_TRUE(writeSetting("Path", "/banks"));
    EXPECT_EQ(readFile(file, 100).bytes, "/banks");
    ASSERT_FALSE(replaceFile(file, "/by hand\n"));
    // The line end that a text editor leaves behind is not part of the value.
    EXPECT_EQ(readSetting("Path", 100), "/by hand");
}

TEST(Linux, AProcessChangesTheSettingsOnlyOnceAnotherLetsThemGo)
{
    using namespace std::chrono_literals;
    const pid_t other = fork();
    if (other == 0) {
        const SettingsLock held;
        // The child stops itself while it holds the lock. WUNTRACED lets the parent's wait return
        // at that moment, so the lock is known to be held without any guess at timing.
        raise(SIGSTOP);
        // Leaves at once, without destructors or the exit handlers inherited from the test
        // program, so the lock is let go by the end of the process.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, WUNTRACED), other);
    std::future<void> mine = std::async(std::launch::async, [] { const SettingsLock lock; });
    EXPECT_EQ(mine.wait_for(200ms), std::future_status::timeout) << "it went on while the other held them";
    // The child has to go on before this test ends, since the destructor of the future waits for
    // its thread.
    kill(other, SIGCONT);
    EXPECT_EQ(waitpid(other, &status, 0), other);
    EXPECT_EQ(mine.wait_for(10s), std::future_status::ready);
}

TEST(Linux, ReplacingAFileKeepsItsLinksAndItsPrivacy)
{
    const fs::path file = test::scratchFolder() / "bank";
    const fs::path link = test::scratchFolder() / "link";
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    ASSERT_FALSE(replaceFile(file, "old"));
    fs::permissions(file, ownerOnly);
    fs::create_symlink(file, link);

    // Writing through the link must change the file it points to and keep that file's permissions.
    ASSERT_FALSE(replaceFile(link, "new"));
    EXPECT_EQ(readFile(file, 10).bytes, "new");
    EXPECT_EQ(fs::status(file).permissions(), ownerOnly);
    // This device never ends, so the limit has to hold while reading and cannot rest on a size
    // asked for beforehand.
    EXPECT_EQ(readFile("/dev/zero", 100).error, std::errc::file_too_large);
}

TEST(Linux, AMissingFontIsReportedAndDrawsNothing)
{
    const ScratchVariable dataFolders("XDG_DATA_DIRS");
    testing::internal::CaptureStderr();
    // The scratch folder holds no fonts, so the search fails here, while the error output is
    // captured.
    const SystemFont font;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Liberation Sans"));

    Surface surface({20, 20});
    font.drawText(surface, "W", {}, 0xffffff, surface.bounds());
    EXPECT_THAT(std::vector(surface.pixels().begin(), surface.pixels().end()), testing::Each(0));
    EXPECT_EQ(font.textWidth("W"), 0);
}

TEST(Linux, ACompletedFileNameOverwritesNothingUnasked)
{
    ASSERT_FALSE(replaceFile(test::scratchFolder() / "bank.tlx", "precious"));
    test::chooseInFileDialog(test::scratchFolder() / "bank");
    // "bank" is completed to "bank.tlx", which exists, so the dialog opens again with that name.
    // No second choice is waiting, which counts as cancelled.
    EXPECT_FALSE(runFileDialog({FileDialogRequest::Purpose::save, "Save", "tlx", "~"}));
    EXPECT_EQ(test::lastFileDialog().value().initialPath, test::scratchFolder() / "bank.tlx");
}

TEST(Linux, TheSecondDialogProgramStandsInAndItsOwnerTakesNoInput)
{
    test::TestWindow owner;
    const ScratchVariable searchPath("PATH");
    const FileDialogRequest request{FileDialogRequest::Purpose::open, "Open", "tlx", "/none", owner.handle()};
    EXPECT_FALSE(runFileDialog(request)) << "no program at all";

    // Prints three of its arguments as the chosen path: the start folder, the mode and the filter,
    // hence "/none--getopenfilename*.tlx".
    installKdialog("echo \"$4$3$5\"");
    feedInput(owner.handle(), {.type = MessageType::mouseDown, .button = MouseButton::left});
    EXPECT_EQ(runFileDialog(request), "/none--getopenfilename*.tlx");
    // The press fed in before the dialog was dropped, while painting went on.
    EXPECT_TRUE(owner.received(MessageType::mouseDown).empty());
    EXPECT_FALSE(owner.received(MessageType::paint).empty());
    owner.click({1, 1});
    EXPECT_EQ(owner.received(MessageType::mouseDown).size(), 1u);

    installKdialog("while :; do :; done");
    quitMessageLoop();
    EXPECT_FALSE(runFileDialog(request)) << "quitting must end a dialog that stays open";
    // The request to quit must survive the dialog, or this loop would never return.
    runMessageLoop();
}

TEST(Linux, TheScreenLearnsOfEachChangeOnce)
{
    test::TestWindow top;
    dispatchMessages();
    EXPECT_TRUE(takePictureChange(top.handle()));
    top.click({1, 1});
    // Asking clears the change, and a click that alters no pixel makes no new one.
    EXPECT_FALSE(takePictureChange(top.handle()));
    {
        const WindowClass windowClass("Child");
        const Window child(windowClass, "", top.handle(), {0, 0, 5, 5});
        dispatchMessages();
        EXPECT_TRUE(takePictureChange(top.handle()));
    }
    // The child's disappearance is a change of its own.
    EXPECT_TRUE(takePictureChange(top.handle()));
}

} // namespace
} // namespace tonalith::os
