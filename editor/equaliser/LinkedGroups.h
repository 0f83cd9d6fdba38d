#pragma once

#include <vector>

namespace tonalith {

class AudioEffect;

enum class LinkGroup { together, against };

/// Parameters that the user has tied to each other: those of one group move alike, and those of the other
/// group the opposite way. A parameter is in at most one. [window thread]
class LinkedGroups {
public:
    struct Link {
        int parameter;
        LinkGroup group;
    };

    /// Takes the parameter out of `group` if it is there, and else moves it there. True when it has joined.
    bool toggle(int parameter, LinkGroup group);

    /// Moves every linked parameter as far as `tag` has to go to reach `value`, unless `tag` is not linked.
    void follow(AudioEffect& effect, int tag, float value) const;

    const std::vector<Link>& links() const { return links_; }

private:
    std::vector<Link> links_; ///< In the order in which they joined.
};

} // namespace tonalith
