#pragma once

#include "platform/os/Input.h"

#include <vector>

namespace tonalith::os {

/// For the back ends: the filters of the living `MouseHook`s, oldest first.
using HookChain = std::vector<const MouseHook::Filter*>;

inline bool swallowedByHook(const HookChain& hooks, const Message& onScreen)
{
    // By index and by copy, because a filter may remove hooks, its own too.
    for (std::size_t i = hooks.size(); i-- > 0;) {
        if (i < hooks.size() && MouseHook::Filter(*hooks[i])(onScreen))
            return true;
    }
    return false;
}

} // namespace tonalith::os
