#pragma once

#include "platform/workstation/CCustomView.h"

namespace tonalith {

class CTemplateCustomUI;

/// [window thread] Stands for the editor in the host's view tree, and passes its drawing to the bridge.
class CTemplateNoUIView final : public CCustomView {
public:
    /// The bridge is borrowed, and must outlive every `draw`.
    void setCustomUI(CTemplateCustomUI* customUI) noexcept { customUI_ = customUI; }

    void draw(const HostRect& area) override;

private:
    CTemplateCustomUI* customUI_ = nullptr;
};

std::unique_ptr<CCustomView> createNoUIView();

} // namespace tonalith
