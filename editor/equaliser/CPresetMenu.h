#pragma once

#include "editor/equaliser/CEQText.h"
#include "platform/gui/COptionMenu.h"

namespace tonalith {

/// The program menu, which shows its current entry in the pixel font. A right click lets the user type a
/// name, and a text edit then reports it under kGUIPresetName.
class CPresetMenu : public COptionMenu, public CHighlightControl {
public:
    CPresetMenu(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap fontBitmap,
                SharedBitmap background);

    void draw(CDrawContext& context) override;
    bool attached(CViewContainer& parent) override;
    void removed() override;
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;

private:
    std::string_view currentTitle() const;

    CEQText nameText_;
};

} // namespace tonalith
