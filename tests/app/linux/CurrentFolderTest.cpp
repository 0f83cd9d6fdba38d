#include "app/AudioWriter.h"
#include "app/program/CommandLine.h"
#include "tests/module/support/Hosting.h"
#include "tests/support/BackEnd.h"
#include "tests/support/Environment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <thread>

namespace tonalith::test {
namespace {

namespace fs = std::filesystem;

/// Whether this process has `file` open.
bool holdsOpen(const fs::path& file)
{
    std::error_code gone;
    for (const fs::directory_entry& descriptor : fs::directory_iterator("/proc/self/fd")) {
        if (fs::read_symlink(descriptor.path(), gone) == file)
            return true;
    }
    return false;
}

/// Moves the process's current folder once `file` is open, as a file dialog on Windows does while the audio
/// goes on, and puts it back at the end.
class FolderThatMoves {
public:
    FolderThatMoves(const fs::path& file, const fs::path& elsewhere)
        : watcher_([this, file, elsewhere] {
              while (!stopped_ && !holdsOpen(file))
                  std::this_thread::yield();
              fs::current_path(elsewhere);
          })
    {
    }

    ~FolderThatMoves()
    {
        stopped_ = true;
        watcher_.join();
        fs::current_path(original_);
    }

    FolderThatMoves(const FolderThatMoves&) = delete;
    FolderThatMoves& operator=(const FolderThatMoves&) = delete;

private:
    fs::path original_ = fs::current_path();
    std::atomic<bool> stopped_ = false;
    std::thread watcher_;
};

TEST(CurrentFolder, ACommandKeepsTheFilesThatItWasGivenWhenTheFolderMoves)
{
    backend::claimScreen();
    const fs::path songs = scratchFolder() / "songs";
    const fs::path desktop = scratchFolder() / "desktop";
    fs::create_directories(songs);
    fs::create_directories(desktop);
    // Longer than the piece that the loop holds, so that it opens the song again while the picture is taken.
    {
        app::AudioWriter writer(songs / "song.wav", {kHostRate, 2, 40000, SF_FORMAT_WAV | SF_FORMAT_PCM_16});
        writer.write(noise(2, 40000), 0, 40000);
        writer.commit();
    }
    fs::current_path(songs);

    std::ostringstream out;
    std::ostringstream errors;
    int status = 0;
    {
        const FolderThatMoves dialog(songs / "song.wav", desktop);
        status = app::runProgram({"snapshot", "picture.png", "song.wav", "--save-bank", "song.tlx"},
                                 {out, errors, false});
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(errors.str(), "");
    EXPECT_TRUE(fs::exists(songs / "picture.png"));
    EXPECT_TRUE(fs::exists(songs / "song.tlx"));
    EXPECT_TRUE(fs::is_empty(desktop));
}

} // namespace
} // namespace tonalith::test
