#pragma once

#include "platform/workstation/CEffectGroup.h"

namespace tonalith {

/// The plug-in as the host lists it: real-time and offline types in mono and stereo, and two more
/// real-time types that report the longest latency from the start.
class CTemplateNoUIGroup : public CEffectGroup {
public:
    CTemplateNoUIGroup();

    void initialize() override;

private:
    void createEffectTypes() override;
};

std::unique_ptr<CEffectGroup> createPlugInGroup();

} // namespace tonalith
