#pragma once

#include "platform/gui/COptionMenu.h"

#include <cstdint>
#include <string_view>

namespace tonalith {

class AudioEffect;

/// A menu whose bitmap has a row for each entry, and may have a second column for the look while open.
class SOptionMenu : public COptionMenu {
public:
    /// With an `altTag` above 0, a right click reports the value under that tag and opens nothing.
    SOptionMenu(const CRect& size, CControlListener* listener, std::int32_t tag,
                const SharedBitmap& background, std::int32_t altTag);

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtonState buttons) override;

private:
    std::int32_t altTag_;
};

/// A menu whose bitmap has two rows: closed and open.
class CopyToMenu : public COptionMenu {
public:
    CopyToMenu(const CRect& size, CControlListener* listener, std::int32_t tag,
               const SharedBitmap& background);

    void draw(CDrawContext& context) override;
};

/// Appends the pieces of `text`, which the two characters backslash and n part, as entries.
void fillOptionMenu(std::string_view text, COptionMenu& menu);

/// Replaces the entries of `menu`, which may be null, by the effect's programs: "001 - Name".
void fillPresetMenu(COptionMenu* menu, const AudioEffect& effect);

} // namespace tonalith
