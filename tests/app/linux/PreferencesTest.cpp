#include "app/program/CommandLine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <sstream>

namespace tonalith::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Lets a reader that waits for a writer of `pipe` go on, to an empty read.
void releaseReaders(const fs::path& pipe)
{
    if (const int descriptor = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); descriptor >= 0)
        close(descriptor);
}

// A pipe holds no stored bytes: it can neither be read without taking what another reader waits for, nor
// kept, so it stays where it is, and the defaults hold until the program ends.
TEST(Preferences, APipeInTheirPlaceIsUnreadableAndNeverWaitedFor)
{
    const fs::path folder = fs::path(std::getenv("XDG_CONFIG_HOME")) / "Quorvane" / "Tonalith";
    fs::create_directories(folder);
    const fs::path pipe = folder / "globals";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);

    std::ostringstream out;
    std::ostringstream errors;
    const std::string rendered = (fs::path(std::getenv("HOME")) / "out.wav").string();
    std::future<int> status = std::async(std::launch::async, [&] {
        return app::runProgram({"render", ":test", rendered}, {out, errors, false});
    });
    const bool waited = status.wait_for(10s) == std::future_status::timeout;
    while (status.wait_for(100ms) == std::future_status::timeout)
        releaseReaders(pipe);

    EXPECT_FALSE(waited) << "the program waited for a writer";
    EXPECT_EQ(status.get(), 0);
    EXPECT_EQ(errors.str(), "");
    EXPECT_TRUE(fs::exists(rendered));
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_FALSE(fs::exists(folder / "globals.unreadable"));
}

} // namespace
} // namespace tonalith::test
