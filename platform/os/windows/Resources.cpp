#include "platform/os/Resources.h"

#include "platform/os/windows/Native.h"

namespace tonalith::os {

std::optional<std::string_view> findResource(std::string_view name, std::string_view type)
{
    // The resource compiler stores a name made of digits as a number, which "#" asks for.
    const bool numbered = name.find_first_not_of("0123456789") == std::string_view::npos;
    const std::wstring label = (numbered ? L"#" : L"") + toWide(name);

    const HMODULE module = thisModule();
    const HRSRC resource = FindResourceW(module, label.c_str(), toWide(type).c_str());
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    if (!loaded)
        return std::nullopt;
    return std::string_view(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, resource));
}

} // namespace tonalith::os
