/*
 * Forces writes to fail by lowering the process's own file size limit, then checks what is left on
 * disk. Each test first writes without a limit to learn the full size, then repeats the work with
 * less room. The limit covers the whole process, so it is held by a scoped object inside a lambda
 * and is gone again before the results are checked.
 */
#include "app/AudioWriter.h"
#include "app/Failure.h"
#include "app/program/CommandLine.h"
#include "tests/module/support/Hosting.h"
#include "tests/support/Environment.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <sstream>

namespace tonalith::test {
namespace {

/// While it lives, no file grows beyond that many bytes.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops: by default SIGXFSZ ends the process, whereas
    // ignored it lets the write fail with EFBIG.
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit changes, as an unprivileged process could not raise a lowered hard
        // limit again.
        const rlimit lowered{bytes, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }

    ~FileSizeLimit()
    {
        // Lifted before the old handler returns, so that no write meets the limit with the default
        // action in force.
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit usual_{};
};

void writeNoise(const std::filesystem::path& path)
{
    constexpr int kFrames = 20000;
    app::AudioWriter writer(path, {kHostRate, 2, kFrames, SF_FORMAT_WAV | SF_FORMAT_PCM_16});
    writer.write(noise(2, kFrames), 0, kFrames);
    writer.commit();
}

TEST(FullDisk, AFileThatLacksEvenItsLastByteReplacesNothing)
{
    for (const char* name : {"out.wav", "out.flac", "out.ogg", "out.mp3"}) {
        const std::filesystem::path path = scratchFolder() / name;
        writeNoise(path);
        const auto size = std::filesystem::file_size(path);
        for (const rlim_t room : {size - 1, size / 2, std::uintmax_t{1}}) {
            const auto writeWithinRoom = [&] {
                const FileSizeLimit limit(room);
                writeNoise(path);
            };
            // The exception unwinds through the lambda and so restores the limit before the next
            // size is tried.
            EXPECT_THROW(writeWithinRoom(), app::Failure) << name << " in " << room << " bytes";
            EXPECT_EQ(std::filesystem::file_size(path), size) << name;
        }
    }
}

TEST(FullDisk, ARenderThatCannotBeWrittenInFullSavesNoBank)
{
    const std::filesystem::path input = scratchFolder() / "in.wav";
    const std::filesystem::path output = scratchFolder() / "out.ogg";
    const std::filesystem::path bank = scratchFolder() / "bank.tlx";
    writeNoise(input);
    const auto render = [&] {
        std::ostringstream out;
        std::ostringstream errors;
        return app::runProgram({"render", input.string(), output.string(), "--save-bank", bank.string()},
                               {out, errors, false});
    };
    ASSERT_EQ(render(), 0);
    const auto size = std::filesystem::file_size(output);
    // Both go, so that finding either one later can only mean that the limited run left it.
    std::filesystem::remove(output);
    std::filesystem::remove(bank);

    // The encoder holds a short file's pages until it is closed, so only closing it fails.
    const auto renderWithinRoom = [&] {
        const FileSizeLimit limit(size - 1);
        return render();
    };
    EXPECT_EQ(renderWithinRoom(), 1);
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_FALSE(std::filesystem::exists(bank));
}

} // namespace
} // namespace tonalith::test
