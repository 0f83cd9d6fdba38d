#pragma once

#include "platform/workstation/CEffectGroup.h"

#include <memory>

/// [window thread] What lies behind the module's exports. Whatever answers an error code throws nothing.
namespace tonalith {

using GroupFactory = std::unique_ptr<CEffectGroup> (*)();

/// Makes and initialises the current group, unless there is one already. A failure leaves none.
ErrorCode makePlugInGroup(GroupFactory factory);

/// Throws `CDAEError` while there is no group.
CEffectGroup& currentPlugInGroup();

/// The first open makes the group, and the last close destroys the group with all its processes. An
/// open that fails needs no close.
ErrorCode openPlugIn(GroupFactory factory);
ErrorCode closePlugIn() noexcept;

/// The table through which the host reaches the current group, or null for a foreign version.
const PlugInCalls* getPlugInCalls(std::int32_t version) noexcept;

} // namespace tonalith
