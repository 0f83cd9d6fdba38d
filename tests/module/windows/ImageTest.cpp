#include "app/PlugInModule.h"
#include "platform/os/Files.h"
#include "tests/support/windows/Imports.h"

#include <gmock/gmock.h>

namespace tonalith::test {
namespace {

namespace fs = std::filesystem;

class DllImage : public testing::Test {
protected:
    const app::PlugInModule module;
    const HMODULE dll = GetModuleHandleW(L"Tonalith.dll");
};

TEST_F(DllImage, ExportsOnlyItsEntryPointsUndecorated)
{
    const auto& exports = *imageTable<IMAGE_EXPORT_DIRECTORY>(dll, IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::vector<std::string> names;
    for (DWORD index = 0; index < exports.NumberOfNames; ++index)
        names.emplace_back(inImage<char>(dll, inImage<DWORD>(dll, exports.AddressOfNames)[index]));
    EXPECT_THAT(names, testing::ElementsAre("NewPlugIn", "WinPlugInClose", "WinPlugInOpen",
                                            "_PI_GetRoutineDescriptor"));
    EXPECT_EQ(exports.NumberOfFunctions, names.size());
}

TEST_F(DllImage, ImportsOnlyTheSystemsLibraries)
{
    std::vector<std::string> libraries;
    for (auto* entry = imageTable<IMAGE_IMPORT_DESCRIPTOR>(dll, IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name;
         ++entry)
        CharLowerA(libraries.emplace_back(inImage<char>(dll, entry->Name)).data());
    EXPECT_THAT(libraries, testing::UnorderedElementsAre("advapi32.dll", "comdlg32.dll", "gdi32.dll",
                                                         "kernel32.dll", "msvcrt.dll", "user32.dll"));
}

TEST_F(DllImage, CarriesItsDefaultsLayoutsAndImagesAsResources)
{
    const fs::path folder = TONALITH_RESOURCES;
    std::vector<fs::path> files{folder / "defaults.json"};
    for (const char* kind : {"layouts", "images"})
        files.insert(files.end(), fs::directory_iterator(folder / kind), {});

    for (const fs::path& file : files) {
        const std::string stem = file.stem().string();
        const std::string name = file.extension() == ".png" ? "#" + stem.substr(0, stem.find('-')) : stem;
        const HRSRC resource = FindResourceA(dll, name.c_str(), file.extension().string().substr(1).c_str());
        ASSERT_NE(resource, nullptr) << file;
        const std::string_view bytes(static_cast<char*>(LockResource(LoadResource(dll, resource))),
                                     SizeofResource(dll, resource));
        EXPECT_TRUE(bytes == os::readFile(file, 1 << 24).bytes) << file;
    }
}

} // namespace
} // namespace tonalith::test
