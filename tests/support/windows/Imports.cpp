#include "tests/support/windows/Imports.h"

#include <map>
#include <string_view>

namespace tonalith::test {

namespace {

// Other files redirect from their static initialisers, so the map is built at first use. Its keys
// only view the names, which must outlive it.
std::map<std::string_view, AnyFunction>& standIns()
{
    static std::map<std::string_view, AnyFunction> functions;
    return functions;
}

void overwrite(AnyFunction& slot, AnyFunction function)
{
    DWORD protection = 0;
    VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &protection);
    slot = function;
    VirtualProtect(&slot, sizeof slot, protection, &protection);
}

void patchImports(HMODULE module)
{
    auto* library = imageTable<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
    for (; library->Name; ++library) {
        // Loading has replaced the entries of `FirstThunk` with addresses. The names stay in
        // `OriginalFirstThunk`, at the same index.
        const auto* names = inImage<DWORD>(module, library->OriginalFirstThunk);
        auto* slots = inImage<AnyFunction>(module, library->FirstThunk);
        for (int i = 0; names[i]; ++i) {
            if (IMAGE_SNAP_BY_ORDINAL(names[i]))
                continue;
            const auto standIn =
                standIns().find(inImage<char>(module, names[i] + offsetof(IMAGE_IMPORT_BY_NAME, Name)));
            if (standIn != standIns().end())
                overwrite(slots[i], standIn->second);
        }
    }
}

HMODULE WINAPI loadAndPatch(const wchar_t* file);
const auto systemLoadLibrary = redirect(L"kernel32", "LoadLibraryW", loadAndPatch);

HMODULE WINAPI loadAndPatch(const wchar_t* file)
{
    const HMODULE module = systemLoadLibrary(file);
    if (module)
        patchImports(module);
    return module;
}

} // namespace

AnyFunction redirectImport(const wchar_t* library, const char* name, AnyFunction standIn)
{
    standIns()[name] = standIn;
    patchImports(GetModuleHandleW(nullptr));
    const HMODULE loaded = GetModuleHandleW(library);
    return loaded ? reinterpret_cast<AnyFunction>(GetProcAddress(loaded, name)) : nullptr;
}

} // namespace tonalith::test
