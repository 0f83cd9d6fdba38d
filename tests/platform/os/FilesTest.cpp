/*
 * Checks file reading and replacing, stored settings and the file dialog against a scratch folder.
 * Replacing goes through a pending file beside the real one, so several tests count the folder's
 * entries to catch leftovers. The dialog is answered by a choice that is set beforehand and used
 * up by one run.
 */
#include "platform/os/Files.h"

#include "platform/os/FileDialog.h"
#include "platform/os/Settings.h"
#include "tests/support/Environment.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tonalith::os {
namespace {

namespace fs = std::filesystem;

int filesInScratchFolder()
{
    return static_cast<int>(std::distance(fs::directory_iterator(test::scratchFolder()), {}));
}

TEST(Files, BytesComeBackWholeUpToTheLimit)
{
    const std::string name = "B\u00e4nk \u266b.tlx";
    const fs::path file = test::scratchFolder() / pathFromUtf8(name);
    EXPECT_EQ(toUtf8(file.filename()), name);
    EXPECT_FALSE(readFile(file, 10).opened);
    EXPECT_EQ(readFile(file, 10).error, std::errc::no_such_file_or_directory);

    // The length of 5 is needed because the zero byte would end the literal. Line ends, 0x1a and
    // zero are the bytes that reading or writing in text mode could change or stop at.
    const std::string bytes = std::string("\r\n\x1a\0\n", 5) + std::string(40000, 'x');
    ASSERT_FALSE(replaceFile(file, "older and to be replaced"));
    ASSERT_FALSE(replaceFile(file, bytes));
    EXPECT_EQ(readFile(file, bytes.size()).bytes, bytes);
    EXPECT_EQ(filesInScratchFolder(), 1);

    // The limit is inclusive: 40005 bytes pass with a limit of 40005 and fail with 40004. Unlike a
    // missing file, this one counts as opened.
    const FileContents tooLarge = readFile(file, bytes.size() - 1);
    EXPECT_TRUE(tooLarge.opened);
    EXPECT_EQ(tooLarge.error, std::errc::file_too_large);
    EXPECT_TRUE(readFile(test::scratchFolder(), 10).error);
}

TEST(Files, AnUnfinishedOrRefusedReplacementLeavesNoTrace)
{
    const fs::path file = test::scratchFolder() / "bank";
    ASSERT_FALSE(replaceFile(file, "old"));
    {
        const PendingFile pending(file);
        ASSERT_FALSE(pending.error());
        // The temporary stream is closed at the end of this statement, before the pending file
        // goes away uncommitted and takes "new" with it.
        std::ofstream(pending.path()) << "new";
    }
    EXPECT_EQ(readFile(file, 10).bytes, "old");

    EXPECT_TRUE(replaceFile(test::scratchFolder() / "no folder" / "bank", "new"));
    EXPECT_EQ(replaceFile(test::scratchFolder(), "new"), std::errc::is_a_directory);
    EXPECT_EQ(filesInScratchFolder(), 1);
}

TEST(Settings, AValueIsReadBackOnlyIfItFits)
{
    EXPECT_FALSE(readSetting("globals", 100));
    ASSERT_TRUE(writeSetting("globals", "a longer text than the next"));
    // Shorter than the value before it, so a remnant of the old text would show.
    ASSERT_TRUE(writeSetting("globals", "\u00e4bc"));
    ASSERT_TRUE(writeSetting("Path", ""));

    // The text takes 4 bytes in UTF-8, yet the limit has to be 5: it must exceed the size.
    EXPECT_EQ(readSetting("globals", 5), "\u00e4bc");
    EXPECT_FALSE(readSetting("globals", 4));
    // An empty value reads like one that was never written.
    EXPECT_FALSE(readSetting("Path", 100));
}

TEST(Settings, TestsCannotReachTheUsersFolders)
{
    const std::string world = toUtf8(test::scratchFolder().parent_path());
    EXPECT_TRUE(toUtf8(defaultBankFolder("Vendor", "Product")).starts_with(world));
    EXPECT_TRUE(toUtf8(expandHome("~")).starts_with(world));
}

TEST(FileDialog, ShowsTheRequestAndAnswersTheChoice)
{
    const fs::path desktop = expandHome("~") / "Desktop";
    fs::create_directory(desktop);
    // The second title holds shell syntax, which must reach the dialog as plain text.
    const FileDialogRequest requests[] = {
        {FileDialogRequest::Purpose::open, "Select", "tlx", "~/Desktop"},
        {FileDialogRequest::Purpose::save, "$(exit 1); 'Choose'", "tlx", "~/Desktop/My bank.tlx"},
    };
    for (const FileDialogRequest& request : requests) {
        const bool saving = request.purpose == FileDialogRequest::Purpose::save;
        // When saving, the chosen name lacks its extension and "a b" must come back as "a b.tlx".
        test::chooseInFileDialog(desktop / (saving ? "a b" : "a b.tlx"));
        EXPECT_EQ(runFileDialog(request), desktop / "a b.tlx");

        const FileDialogRequest shown = test::lastFileDialog().value();
        EXPECT_EQ(shown.purpose, request.purpose);
        EXPECT_EQ(shown.title, request.title);
        EXPECT_EQ(shown.extension, "tlx");
        EXPECT_EQ(shown.initialPath, saving ? desktop / "My bank.tlx" : desktop);

        EXPECT_FALSE(runFileDialog(request)) << "cancelled";
    }
}

} // namespace
} // namespace tonalith::os
