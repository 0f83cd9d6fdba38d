#include "app/EmbeddedEditor.h"
#include "app/program/CommandLine.h"
#include "platform/os/Files.h"
#include "platform/os/Settings.h"
#include "tests/module/support/Hosting.h"
#include "tests/module/support/SettingsPanel.h"
#include "tests/support/Environment.h"
#include "tests/support/TestWindow.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <thread>

namespace tonalith::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path settingsFolder()
{
    return fs::path(std::getenv("XDG_CONFIG_HOME")) / "Quorvane" / "Tonalith";
}

/// Lets a reader that waits for a writer of `pipe` go on, to an empty read.
void releaseReaders(const fs::path& pipe)
{
    if (const int descriptor = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); descriptor >= 0)
        close(descriptor);
}

struct Rendering {
    bool waited;
    int status;
    std::string errors;
};

/// Renders the test signal with `tonalith`, and lets it go on if it waits for a writer of `pipe`.
Rendering renderBeside(const fs::path& pipe, const fs::path& output,
                       const std::vector<std::string>& options = {})
{
    std::vector<std::string> arguments{"render", ":test", output.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::ostringstream out;
    std::ostringstream errors;
    std::future<int> status = std::async(std::launch::async, [&] {
        return app::runProgram(arguments, {out, errors, false});
    });
    const bool waited = status.wait_for(10s) == std::future_status::timeout;
    while (status.wait_for(100ms) == std::future_status::timeout)
        releaseReaders(pipe);
    return {waited, status.get(), errors.str()};
}

// A pipe or a device holds no stored bytes: it can neither be read without taking what another reader waits
// for, or without end, nor kept, so it stays where it is, and the defaults hold until the program ends.
TEST(Preferences, APipeOrADeviceInTheirPlaceIsUnreadableAndNeverWaitedFor)
{
    const fs::path globals = settingsFolder() / "globals";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(globals.c_str(), S_IRUSR | S_IWUSR), 0); }},
        {"a character device", [&] { fs::create_symlink("/dev/zero", globals); }},
    };
    fs::create_directories(settingsFolder());
    for (const auto& [what, placeIt] : cases) {
        SCOPED_TRACE(what);
        fs::remove(globals);
        placeIt();
        const fs::file_status placed = fs::status(globals);

        const fs::path rendered = fs::path(std::getenv("HOME")) / "out.wav";
        const Rendering rendering = renderBeside(globals, rendered);
        EXPECT_FALSE(rendering.waited) << "the program waited for a writer";
        EXPECT_EQ(rendering.status, 0);
        EXPECT_EQ(rendering.errors, "");
        EXPECT_TRUE(fs::exists(rendered));
        EXPECT_EQ(fs::status(globals).type(), placed.type());
        EXPECT_FALSE(fs::exists(settingsFolder() / "globals.unreadable"));
    }
}

std::string bytesOf(const fs::path& file)
{
    return os::readFile(file, 1 << 24).bytes;
}

// Only a bank that the user names is waited for. A pipe in the default bank's folder holds no bank: like a
// file that holds none, it keeps the factory's from being tried.
TEST(DefaultBank, APipeInItsFolderIsNoBankAndNeverWaitedFor)
{
    const fs::path folder = fs::path(std::getenv("XDG_DATA_HOME")) / "Quorvane" / "Tonalith";
    const std::string louder = bankWith(R"("kGain": 0.75)");
    const fs::path output = scratchFolder() / "out.wav";
    ASSERT_EQ(renderBeside({}, output).status, 0);
    const std::string withoutABank = bytesOf(output);

    const std::pair<const char*, bool> cases[] = {
        {"Default Bank.tlx", false},
        {"Default Bank.tlx", true},
        {"Factory Bank.tlx", false},
    };
    for (const auto& [pipeName, beside] : cases) {
        SCOPED_TRACE(std::string(pipeName) + (beside ? " beside a factory bank" : ""));
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path pipe = folder / pipeName;
        ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
        if (beside) {
            ASSERT_FALSE(os::replaceFile(folder / "Factory Bank.tlx", louder));
        }

        const Rendering rendering = renderBeside(pipe, output);
        EXPECT_FALSE(rendering.waited) << "the program waited for a writer";
        EXPECT_EQ(rendering.status, 0);
        EXPECT_EQ(rendering.errors, "");
        EXPECT_TRUE(bytesOf(output) == withoutABank) << "as without a bank";
    }

    fs::remove_all(folder);
    const fs::path named = scratchFolder() / "named.tlx";
    ASSERT_EQ(mkfifo(named.c_str(), S_IRUSR | S_IWUSR), 0);
    std::future<void> writer =
        std::async(std::launch::async, [&] { std::ofstream(named, std::ios::binary) << louder; });
    EXPECT_EQ(renderBeside({}, output, {"--bank", named.string()}).status, 0);
    EXPECT_FALSE(bytesOf(output) == withoutABank) << "the named pipe's bank was heard";
    // A writer that still waits goes on into the pipe's buffer.
    const int reader = open(named.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.wait();
    close(reader);
}

/// Whether the file holds `text` and then zeros, `size` bytes in all.
bool holdsTextThenZeros(const fs::path& file, std::string_view text, std::uintmax_t size)
{
    std::ifstream bytes(file, std::ios::binary);
    std::string head(text.size(), '\0');
    bytes.read(head.data(), static_cast<std::streamsize>(head.size()));
    return head == text && fs::file_size(file) == size &&
           std::all_of(std::istreambuf_iterator<char>(bytes), {}, [](char byte) { return byte == 0; });
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

/// Removes the file when it goes.
struct ScratchFile {
    fs::path path;

    ~ScratchFile()
    {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
};

bool onOneFileSystem(const fs::path& a, const fs::path& b)
{
    struct stat first = {};
    struct stat second = {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev;
}

// A file in another file system, as where there are no hard links, cannot be given a second name: it is then
// copied, and a copy that the disk has no room for leaves nothing behind.
TEST(Preferences, ThoseThatCannotBeReadAreKeptWithoutFillingTheMemoryHoweverLarge)
{
    constexpr std::uintmax_t kUnreadableBytes = 256 << 20;
    constexpr long kAllowedKilobytes = 64 << 10;
    constexpr std::string_view kCutShort = R"({"Meter Type":)";
    const fs::path globals = settingsFolder() / "globals";
    const ScratchFile inMemory{"/dev/shm/tonalith-" + std::to_string(getpid()) + "-globals"};
    struct Case {
        const char* what;
        fs::path stored;
        rlim_t room;
    };
    const Case cases[] = {
        {"in their folder", globals, RLIM_INFINITY},
        {"linked from another file system", inMemory.path, RLIM_INFINITY},
        {"linked, with room for half a copy", inMemory.path, kUnreadableBytes / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(settingsFolder());
        fs::create_directories(settingsFolder());
        std::ofstream(c.stored) << kCutShort;
        fs::resize_file(c.stored, kUnreadableBytes);
        if (c.stored != globals) {
            if (onOneFileSystem(c.stored, settingsFolder()))
                GTEST_SKIP() << c.stored.parent_path() << " is on the settings' file system";
            fs::create_symlink(c.stored, globals);
        }

        const pid_t renderer = fork();
        if (renderer == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit room{};
            getrlimit(RLIMIT_FSIZE, &room);
            room.rlim_cur = c.room;
            setrlimit(RLIMIT_FSIZE, &room);
            std::ostringstream ignored;
            _exit(app::runProgram({"render", ":test", (scratchFolder() / "out.wav").string()},
                                  {ignored, ignored, false}));
        }
        int status = 0;
        rusage usage{};
        ASSERT_EQ(wait4(renderer, &status, 0, &usage), renderer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_LT(usage.ru_maxrss, kAllowedKilobytes) << "kilobytes at most in memory";
        EXPECT_EQ(fs::is_symlink(globals), c.stored != globals);
        if (c.room == RLIM_INFINITY) {
            EXPECT_THAT(namesIn(settingsFolder()),
                        testing::UnorderedElementsAre("globals", "globals.unreadable"));
            EXPECT_TRUE(
                holdsTextThenZeros(settingsFolder() / "globals.unreadable", kCutShort, kUnreadableBytes));
            EXPECT_THAT(os::readFile(globals, 1 << 16).bytes, testing::StartsWith(R"({"MouseWheel)"));
        } else {
            EXPECT_THAT(namesIn(settingsFolder()), testing::ElementsAre("globals"));
            EXPECT_TRUE(holdsTextThenZeros(c.stored, kCutShort, kUnreadableBytes))
                << "they stay as they were";
        }
    }
}

constexpr uid_t kNobody = 65534;
constexpr int kCannotChangeUser = 125;

/// Gives the folder and all in it to `user`.
void handOver(const fs::path& folder, uid_t user)
{
    ASSERT_EQ(chown(folder.c_str(), user, user), 0);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        ASSERT_EQ(lchown(entry.path().c_str(), user, user), 0);
}

/// Runs `work`, which expects nothing, in a process of a user who is not root, since root may read and write
/// any file: the one who runs the test, or else nobody, who is first given the settings. Answers its exit
/// status.
int runAsAUser(const std::function<void()>& work)
{
    if (geteuid() == 0)
        handOver(settingsFolder().parent_path().parent_path(), kNobody);
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(kCannotChangeUser);
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The owner's permissions alone decide whether the owner may read a file, whatever others may do.
TEST(Preferences, ThoseThatTheirOwnerMayNotReadGiveWayToDefaultsThatItMayReadAndWrite)
{
    constexpr std::string_view kStored = R"({"Meter Type":2})";
    const fs::path globals = settingsFolder() / "globals";
    const std::pair<const char*, fs::perms> cases[] = {
        {"mode 000", fs::perms::none},
        {"mode 200", fs::perms::owner_write},
    };
    for (const auto& [what, unreadable] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(settingsFolder());
        fs::create_directories(settingsFolder());
        std::ofstream(globals) << kStored;
        fs::permissions(globals, unreadable);

        const int status = runAsAUser([] {
            for (int start = 0; start < 2; ++start) {
                const app::PlugInModule module;
                const app::Instance instance(module.type(TypeKind::realTime, 2), kHostRate);
            }
        });
        if (status == kCannotChangeUser)
            GTEST_SKIP() << "root here cannot become another user";
        EXPECT_EQ(status, 0);

        EXPECT_THAT(namesIn(settingsFolder()),
                    testing::UnorderedElementsAre("globals", "globals.unreadable"));
        EXPECT_EQ(fs::status(globals).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(storedSettingBytes("globals").value_or(""), testing::StartsWith(R"({"MouseWheel)"));
        EXPECT_EQ(storedSettingBytes("globals.unreadable"), kStored);
    }
}

/// A user at an editor.
struct Session : TestWindow {
    app::PlugInModule module;
    app::Instance instance{module.type(TypeKind::realTime, 2), kHostRate};
    app::EmbeddedEditor editor{instance, handle()};
};

// A user may protect what can be read, so that it stays as it is.
TEST(Preferences, ThoseThatTheirOwnerWriteProtectedStayAsTheyWere)
{
    constexpr std::string_view kStored = R"({"Meter Type":2})";
    const fs::path globals = settingsFolder() / "globals";
    fs::create_directories(settingsFolder());
    std::ofstream(globals) << kStored;
    fs::permissions(globals, fs::perms::owner_read);

    const int status = runAsAUser([] {
        Session user;
        choosePreference(user, user.instance, kSliderLabelsRow, 2);
    });
    if (status == kCannotChangeUser)
        GTEST_SKIP() << "root here cannot become another user";
    EXPECT_EQ(status, 0);
    EXPECT_THAT(namesIn(settingsFolder()), testing::ElementsAre("globals"));
    EXPECT_EQ(fs::status(globals).permissions(), fs::perms::owner_read);
    EXPECT_EQ(storedSettingBytes("globals"), kStored);
}

// A host that bridges a 32-bit plug-in may run each instance in a process of its own.
TEST(Preferences, TwoProcessesThatShareThemKeepEachOthersChanges)
{
    const pid_t other = fork();
    if (other == 0) {
        {
            Session user;
            // Until both processes have their preferences.
            raise(SIGSTOP);
            choosePreference(user, user.instance, kSliderLabelsRow, 2);
        }
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    {
        Session user;
        int status = 0;
        ASSERT_EQ(waitpid(other, &status, WUNTRACED), other);
        ASSERT_TRUE(WIFSTOPPED(status));
        kill(other, SIGCONT);
        ASSERT_EQ(waitpid(other, &status, 0), other);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        choosePreference(user, user.instance, kMeterTypeRow, 3);
    }
    const std::string stored = storedSettingBytes("globals").value_or("");
    EXPECT_THAT(stored, testing::HasSubstr(R"("Slider Labels":2)"));
    EXPECT_THAT(stored, testing::HasSubstr(R"("Meter Type":3)"));
}

// Another process may hold the preferences for a while to change them. A start or a change meanwhile waits
// for it, and then goes on from what it stored. Only this process's change may take too long for its own
// window.
TEST(Preferences, WhatIsDoneWhileAnotherProcessHoldsThemWaitsAndKeepsWhatItStored)
{
    constexpr auto kHeldFor = 1s;
    for (const bool startingMeanwhile : {true, false}) {
        SCOPED_TRACE(startingMeanwhile ? "starting" : "changing a setting");
        eraseSetting("globals");
        std::optional<Session> user;
        if (!startingMeanwhile)
            user.emplace();
        const pid_t other = fork();
        if (other == 0) {
            const os::SettingsLock held;
            raise(SIGSTOP);
            std::this_thread::sleep_for(kHeldFor);
            os::writeSetting("globals", R"({"Slider Labels":2})");
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(other, &status, WUNTRACED), other);
        ASSERT_TRUE(WIFSTOPPED(status));
        kill(other, SIGCONT);
        if (startingMeanwhile)
            user.emplace();
        choosePreference(*user, user->instance, kMeterTypeRow, 3);
        ASSERT_EQ(waitpid(other, &status, 0), other);
        user.reset();

        const std::string stored = storedSettingBytes("globals").value_or("");
        EXPECT_THAT(stored, testing::HasSubstr(R"("Slider Labels":2)"));
        EXPECT_THAT(stored, testing::HasSubstr(R"("Meter Type":3)"));
    }
}

} // namespace
} // namespace tonalith::test
