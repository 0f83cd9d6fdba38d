/*
 * Renders a sound and draws the editor with the Windows program, and measures how far both stray
 * from reference files. Each test works on a copy of the references, where the program finds its
 * input and leaves its output, while the expected results are read from the folder copied from,
 * which no output touches. Sound is judged by its largest difference against the peak, and the
 * picture by the share of levels that differ visibly.
 */
#include "app/AudioReader.h"
#include "platform/os/Files.h"
#include "tests/module/support/Hosting.h"
#include "tests/support/BackEnd.h"
#include "tests/support/Environment.h"

#include <gtest/gtest.h>
#include <png.h>
#include <windows.h>

#include <cmath>
#include <cstdio>

namespace tonalith::test {
namespace {

namespace fs = std::filesystem;

/// Runs tonalith.exe on the input and the bank that the Linux program was given.
class Parity : public testing::Test {
protected:
    Parity() { fs::copy(references, folder); }

    /// Answers the exit status.
    static DWORD run(const std::vector<fs::path>& arguments)
    {
        // Each part is quoted because the paths may hold spaces, as the scratch folder's name
        // does. Nothing is escaped, so no argument may hold a quote or end in a backslash.
        std::wstring line = L'"' + (os::programFolder() / "tonalith.exe").native() + L'"';
        for (const fs::path& argument : arguments)
            line += L" \"" + argument.native() + L'"';

        STARTUPINFOW start{};
        start.cb = sizeof start;
        PROCESS_INFORMATION process{};
        // This stays the answer if the program cannot be started, so a check for 0 fails then too.
        DWORD status = STILL_ACTIVE;
        if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                           &process)) {
            WaitForSingleObject(process.hProcess, INFINITE);
            GetExitCodeProcess(process.hProcess, &status);
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
        }
        return status;
    }

    const fs::path references = TONALITH_REFERENCES;
    /// No code page has all of these letters.
    const fs::path folder = scratchFolder() / L"Größe Ω 音 🎵";
};

app::AudioBuffer readAudio(const fs::path& file)
{
    app::AudioReader reader(file);
    app::AudioBuffer audio(reader.format().channels, static_cast<int>(reader.format().frames.value()));
    reader.read(audio);
    return audio;
}

/// Red, green and blue of each pixel.
std::vector<std::uint8_t> readPicture(const fs::path& file)
{
    const std::string bytes = os::readFile(file, 1 << 24).bytes;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) << file;
    // Set between the two calls: the first fills in the file's own format, and the second converts
    // to this one. The size below follows from it, 12 bytes for 2 by 2 pixels.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> levels(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, levels.data(), 0, nullptr)) << file;
    return levels;
}

TEST_F(Parity, EveryModeSoundsAsOnLinux)
{
    // In dB below the peak. The fit of the two Digital modes is sensitive to rounding.
    constexpr std::array kLimits{-40, -40, -100, -100, -100};
    for (std::size_t mode = 0; mode < kLimits.size(); ++mode) {
        const std::string number = std::to_string(mode);
        ASSERT_EQ(run({"render", folder / "in.wav", folder / "out.wav", "--bank", folder / "bank.tlx",
                       "--set", "Mode=" + number}),
                  0U);

        const app::AudioBuffer expected = readAudio(references / ("mode" + number + ".wav"));
        const double peak =
            largestDifference(expected, app::AudioBuffer(expected.channels(), expected.frames()));
        // A difference of 0.001 with a peak of 0.5 gives about -54 dB, enough for a limit of -40
        // but not of -100. Equal sounds give minus infinity, which passes.
        const double decibels =
            20 * std::log10(largestDifference(readAudio(folder / "out.wav"), expected) / peak);
        std::printf("mode %s differs by %.1f dB\n", number.c_str(), decibels);
        EXPECT_LT(decibels, kLimits[mode]) << "mode " << mode;
    }
}

TEST_F(Parity, TheEditorLooksAsOnLinux)
{
    backend::claimScreen();
    ASSERT_EQ(run({"snapshot", folder / "out.png", folder / "in.wav", "--bank", folder / "bank.tlx"}), 0U);
    const std::vector<std::uint8_t> shown = readPicture(folder / "out.png");
    const std::vector<std::uint8_t> expected = readPicture(references / "editor.png");
    ASSERT_EQ(shown.size(), expected.size());

    // The systems smooth their letters differently, and the meter's peak hold follows the real clock here.
    constexpr int kVisibleStep = 32;
    int differing = 0;
    // Levels are counted, not pixels, so one pixel can count three times. A step of exactly 32
    // does not count. Of the 30000 levels in 100 by 100 pixels, 29 may differ.
    for (std::size_t at = 0; at < shown.size(); ++at)
        differing += std::abs(shown[at] - expected[at]) > kVisibleStep;
    const double percent = 100.0 * differing / shown.size();
    std::printf("%.3f%% of the picture differs\n", percent);
    EXPECT_LT(percent, 0.1);
}

} // namespace
} // namespace tonalith::test
