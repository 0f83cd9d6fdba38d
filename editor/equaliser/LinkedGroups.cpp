/*
 * Keeps one list of links, in which toggling adds, moves or removes a parameter, and following
 * shifts the others when one is changed.
 */
#include "editor/equaliser/LinkedGroups.h"

#include "platform/effect/AudioEffect.h"

#include <algorithm>

namespace tonalith {
namespace {

auto isOf(int parameter)
{
    return [parameter](const LinkedGroups::Link& link) { return link.parameter == parameter; };
}

} // namespace

bool LinkedGroups::toggle(int parameter, LinkGroup group)
{
    const auto found = std::find_if(links_.begin(), links_.end(), isOf(parameter));
    // Settled before the erase, which makes the iterator invalid.
    const bool joins = found == links_.end() || found->group != group;
    std::erase_if(links_, isOf(parameter));
    if (joins)
        links_.push_back({parameter, group});
    return joins;
}

void LinkedGroups::follow(AudioEffect& effect, int tag, float value) const
{
    const auto leader = std::find_if(links_.begin(), links_.end(), isOf(tag));
    if (leader == links_.end())
        return;

    // Measured once, as the loop moves the leader too. From 0.4 to 0.6 the distance is 0.2: a
    // partner at 0.9 stops at 1, and one in the other group goes from 0.3 to 0.1.
    const float distance = value - effect.getParameter(tag);
    for (const LinkGroup group : {LinkGroup::together, LinkGroup::against}) {
        const float step = group == leader->group ? distance : -distance;
        for (const Link& link : links_) {
            if (link.group == group)
                effect.setParameterAutomated(
                    link.parameter, std::clamp(effect.getParameter(link.parameter) + step, 0.0f, 1.0f));
        }
    }
}

} // namespace tonalith
