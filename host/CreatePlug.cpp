/*
 * Joins the core to createPlugEd, passed as a function and not called here.
 */
#include "host/CreatePlug.h"

#include "editor/equaliser/PlugEd.h"

namespace tonalith {

std::unique_ptr<Plug> createPlug(audioMasterCallback audioMaster)
{
    return std::make_unique<Plug>(std::move(audioMaster), createPlugEd);
}

} // namespace tonalith
