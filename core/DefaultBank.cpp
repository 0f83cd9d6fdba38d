#include "core/DefaultBank.h"

#include "core/Plug.h"
#include "core/StateChunk.h"
#include "platform/os/Files.h"
#include "platform/os/Settings.h"

namespace tonalith {
namespace {

constexpr std::size_t kPathCapacity = 2048;

std::filesystem::path bankFolder(const Plug& core)
{
    if (const std::optional<std::string> folder = os::readSetting("Path", kPathCapacity))
        return os::pathFromUtf8(*folder);
    return os::defaultBankFolder(core.getVendorString(), core.getProductString());
}

} // namespace

std::filesystem::path loadDefaultBank(Plug& core)
{
    const std::filesystem::path folder = bankFolder(core);
    std::filesystem::path userBank = folder / "Default Bank.tlx";

    // A pipe in the place of either is no bank, and is not waited for: only a bank that the user names is.
    os::FileContents file = os::readRegularFile(userBank, kMaxStateBytes);
    if (!file.opened)
        file = os::readRegularFile(folder / "Factory Bank.tlx", kMaxStateBytes);
    if (!file.error)
        core.loadChunk(file.bytes, false);
    return userBank;
}

} // namespace tonalith
