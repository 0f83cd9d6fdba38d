#pragma once

#include "editor/framework/BitmapFont.h"
#include "editor/framework/CHighlightControl.h"
#include "editor/framework/nControl.h"
#include "platform/gui/CKnob.h"
#include "platform/gui/TextControls.h"

#include <cstdint>
#include <string>

// The three controls that the generic editor has for each parameter. They draw on black. A font may be
// null, and the editor must outlive them.

namespace tonalith {

class VGEditor;

/// The parameter's name.
class CParamName : public nControl, public CHighlightControl {
public:
    CParamName(CControlListener* listener, const CRect& size, std::int32_t tag, SharedBitmap font,
               const VGEditor& editor);

    void draw(CDrawContext& context) override;

private:
    std::string name_;
    BitmapFont font_;
};

/// A knob that is drawn as a line inside an arc.
class CLineDial : public CKnob, public CHighlightControl {
public:
    CLineDial(CControlListener* listener, const CRect& size, std::int32_t tag);

    void draw(CDrawContext& context) override;

private:
    CDIB workBitmap_;
};

/// The parameter's value as text, which a click lets the user type over.
class CText : public CTextEdit, public CHighlightControl {
public:
    CText(const CRect& size, CControlListener* listener, std::int32_t tag, SharedBitmap font,
          VGEditor& editor);

    void setValue(float value) override;
    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;
    void looseFocus() override;

private:
    VGEditor& editor_;
    CControlListener* ownListener_; ///< The kit would report a typed text before the editor has read it.
    BitmapFont font_;
    CDIB workBitmap_;
};

} // namespace tonalith
