/*
 * Gives the host its entry points under C names. They only forward, and both opening calls pass
 * createPlugInGroup as the group's maker.
 */
#include "host/CTemplateNoUIGroup.h"
#include "platform/workstation/StartUp.h"

using namespace tonalith;

extern "C" {

ErrorCode NewPlugIn(std::int32_t /*unused*/)
{
    return makePlugInGroup(createPlugInGroup);
}

ErrorCode WinPlugInOpen()
{
    return openPlugIn(createPlugInGroup);
}

ErrorCode WinPlugInClose()
{
    return closePlugIn();
}

const PlugInCalls* _PI_GetRoutineDescriptor(std::int32_t version)
{
    return getPlugInCalls(version);
}

} // extern "C"
