#include "tests/support/windows/World.h"

#include "platform/os/windows/Native.h"
#include "tests/support/BackEnd.h"
#include "tests/support/Environment.h"
#include "tests/support/windows/Imports.h"
#include "tests/support/windows/User.h"

#include <commdlg.h>

#include <utility>

namespace tonalith::test {

namespace fs = std::filesystem;
using Purpose = os::FileDialogRequest::Purpose;

namespace {

constexpr const wchar_t* kSettingsKey = L"SOFTWARE\\Quorvane\\Tonalith";

/// The key that stands for the current user's whole registry.
std::wstring privateKey;

/// What the module and the test support read. The system itself finds double clicks by its own, which the
/// times of the injected presses never come near.
std::optional<UINT> chosenDoubleClickTime;

UINT WINAPI doubleClickTime();
const auto systemDoubleClickTime = redirect(L"user32", "GetDoubleClickTime", doubleClickTime);

UINT WINAPI doubleClickTime()
{
    return chosenDoubleClickTime.value_or(systemDoubleClickTime());
}

/// What the product reads of the system's metrics for a double click. The system itself counts by its own.
std::optional<os::Size> chosenDoubleClickArea;

int WINAPI systemMetric(int index);
const auto systemMetrics = redirect(L"user32", "GetSystemMetrics", systemMetric);

int WINAPI systemMetric(int index)
{
    if (chosenDoubleClickArea && index == SM_CXDOUBLECLK)
        return chosenDoubleClickArea->width;
    if (chosenDoubleClickArea && index == SM_CYDOUBLECLK)
        return chosenDoubleClickArea->height;
    return systemMetrics(index);
}

std::optional<fs::path> dialogAnswer;
std::optional<os::FileDialogRequest> shownDialog;

// The system has one function for opening and one for saving, with the same parameters, so the
// purpose is fixed by the instantiation.
template <Purpose kPurpose>
BOOL WINAPI answerDialog(OPENFILENAMEW* dialog)
{
    const fs::path folder = dialog->lpstrInitialDir;
    // Recorded before the answer is looked at, so that a cancelled dialog can be inspected too.
    shownDialog = {.purpose = kPurpose,
                   .title = os::fromWide(dialog->lpstrTitle),
                   .extension = os::fromWide(dialog->lpstrDefExt),
                   .initialPath = *dialog->lpstrFile ? folder / dialog->lpstrFile : folder};
    // An answer serves one dialog. The next one is cancelled unless the test chooses again.
    std::optional<fs::path> file = std::exchange(dialogAnswer, std::nullopt);
    if (!file)
        return FALSE;
    // With the default extension "wav", a chosen "take" is saved as "take.wav", while "take.mid"
    // stays as it is.
    if (kPurpose == Purpose::save && !file->has_extension())
        file->replace_extension(dialog->lpstrDefExt);
    lstrcpynW(dialog->lpstrFile, file->c_str(), dialog->nMaxFile);
    return TRUE;
}

} // namespace

void backend::enterWorld(const fs::path& world)
{
    fs::create_directory(world / "home");
    SetEnvironmentVariableW(L"USERPROFILE", (world / "home").c_str());
    SetEnvironmentVariableW(L"ProgramW6432", (world / "data").c_str());

    // Named after the world's folder, so worlds whose folders differ in name do not share
    // settings.
    privateKey = L"SOFTWARE\\" + world.filename().native();
    HKEY key = nullptr;
    // The key is created before the override takes effect, hence in the user's real registry. From
    // then on, this process finds everything under `HKEY_CURRENT_USER` inside it.
    if (RegCreateKeyW(HKEY_CURRENT_USER, privateKey.c_str(), &key) != ERROR_SUCCESS ||
        RegOverridePredefKey(HKEY_CURRENT_USER, key) != ERROR_SUCCESS)
        throw std::runtime_error("the test cannot have settings of its own");
    // The override keeps a reference of its own, so this handle is no longer needed.
    RegCloseKey(key);

    chosenDoubleClickTime.reset();
    chosenDoubleClickArea.reset();
    dialogAnswer.reset();
    shownDialog.reset();
    redirect(L"comdlg32", "GetOpenFileNameW", answerDialog<Purpose::open>);
    redirect(L"comdlg32", "GetSaveFileNameW", answerDialog<Purpose::save>);
}

void backend::leaveWorld()
{
    releaseScreen();
    // The override must end first: `privateKey` is a path in the real registry, and would
    // otherwise be looked up inside itself.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, privateKey.c_str());
}

void setDoubleClickTime(int milliseconds)
{
    chosenDoubleClickTime = static_cast<UINT>(milliseconds);
}

void setDoubleClickArea(int width, int height)
{
    chosenDoubleClickArea = os::Size{width, height};
}

void chooseInFileDialog(const fs::path& file)
{
    dialogAnswer = file;
}

std::optional<os::FileDialogRequest> lastFileDialog()
{
    return shownDialog;
}

std::optional<std::string> storedSettingBytes(std::string_view name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    // Read raw: the system would end a text that lacks one in a zero.
    const std::wstring value = os::toWide(name);
    DWORD size = 0;
    std::optional<std::string> bytes;
    // The first query asks only for the size in bytes. A value that exists but is empty gives an
    // empty string, and a missing one gives nothing.
    if (RegQueryValueExW(key, value.c_str(), nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS) {
        bytes.emplace(size, '\0');
        if (RegQueryValueExW(key, value.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(bytes->data()),
                             &size) != ERROR_SUCCESS)
            bytes.reset();
    }
    RegCloseKey(key);
    return bytes;
}

void eraseSetting(std::string_view name)
{
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, os::toWide(name).c_str());
}

} // namespace tonalith::test
