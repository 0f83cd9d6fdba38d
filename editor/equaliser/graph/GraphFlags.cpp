/*
 * Packs the stored preferences into one word; their bit fields don't overlap, so OR can join them.
 */
#include "editor/equaliser/graph/GraphFlags.h"

#include "core/SettingsStore.h"

namespace tonalith {

GraphFlags readGraphFlags(const SettingsStore& store)
{
    GraphFlags flags = 0;
    for (const GraphOption& option : kGraphOptions)
        flags |= option.pack(store.getPreference(option.preference));
    return flags;
}

} // namespace tonalith
