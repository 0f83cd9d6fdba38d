/*
 * Passes drawing to the process's custom UI and draws nothing while it has none.
 */
#include "host/CTemplateNoUIView.h"

#include "host/CTemplateCustomUI.h"

namespace tonalith {

void CTemplateNoUIView::draw(const HostRect& area)
{
    if (customUI_)
        customUI_->draw(area);
}

std::unique_ptr<CCustomView> createNoUIView()
{
    return std::make_unique<CTemplateNoUIView>();
}

} // namespace tonalith
