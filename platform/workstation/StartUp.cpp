#include "platform/workstation/StartUp.h"

#include "platform/workstation/Guard.h"

namespace tonalith {
namespace {

/// Points at a group that was left behind, so that a leak checker takes it for memory in use, as it is.
/// Nothing reads it, and without `volatile` the compiler could drop the store.
CEffectGroup* volatile abandonedGroup = nullptr;

/// The group lives until the last close. A host that ends with `exit` and processes still open leaves them
/// to the system: its other threads may still be rendering, and what the processes use may be gone already.
struct CurrentGroup {
    ~CurrentGroup()
    {
        if (group && group->hasProcesses())
            abandonedGroup = group.release();
    }

    std::unique_ptr<CEffectGroup> group;
} current;
int openCount = 0;

void releasePlugInGroup() noexcept
{
    current.group.reset();
}

} // namespace

ErrorCode makePlugInGroup(GroupFactory factory)
{
    if (current.group)
        return kNoError;
    const auto make = [factory] {
        auto made = factory();
        if (!made)
            throw CDAEError(kErrGroupCreation);
        made->initialize();
        current.group = std::move(made);
    };
    return guarded(make, kErrUnexpected);
}

CEffectGroup& currentPlugInGroup()
{
    if (!current.group)
        throw CDAEError(kErrNotFound);
    return *current.group;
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
