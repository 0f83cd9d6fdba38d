#include "platform/workstation/StartUp.h"

#include "platform/workstation/Guard.h"

namespace tonalith {
namespace {

std::unique_ptr<CEffectGroup> group;
int openCount = 0;

void releasePlugInGroup() noexcept
{
    group.reset();
}

} // namespace

ErrorCode makePlugInGroup(GroupFactory factory)
{
    if (group)
        return kNoError;
    const auto make = [factory] {
        auto made = factory();
        if (!made)
            throw CDAEError(kErrGroupCreation);
        made->initialize();
        group = std::move(made);
    };
    return guarded(make, kErrUnexpected);
}

CEffectGroup& currentPlugInGroup()
{
    if (!group)
        throw CDAEError(kErrNotFound);
    return *group;
}

ErrorCode openPlugIn(GroupFactory factory)
{
    const ErrorCode result = makePlugInGroup(factory);
    if (result == kNoError)
        ++openCount;
    return result;
}

ErrorCode closePlugIn() noexcept
{
    if (openCount == 0)
        return kErrNotFound;
    if (--openCount == 0)
        releasePlugInGroup();
    return kNoError;
}

} // namespace tonalith
