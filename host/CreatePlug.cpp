#include "host/CreatePlug.h"

namespace tonalith {

std::unique_ptr<Plug> createPlug(audioMasterCallback audioMaster)
{
    return std::make_unique<Plug>(std::move(audioMaster));
}

} // namespace tonalith
