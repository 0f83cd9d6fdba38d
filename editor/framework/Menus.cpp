/*
 * Draws two option menus from parts of a bitmap and fills menus with entries. Both menus choose
 * the part by shifting the drawing offset according to focus, and `SOptionMenu` also according to
 * its value. The two fill functions append entries to a `COptionMenu`, one from a separated text
 * and one from the effect's programs.
 */
#include "editor/framework/Menus.h"

#include "core/Numbers.h"
#include "platform/effect/AudioEffect.h"

#include <algorithm>
#include <string>

namespace tonalith {

SOptionMenu::SOptionMenu(const CRect& size, CControlListener* listener, std::int32_t tag,
                         const SharedBitmap& background, std::int32_t altTag)
    : COptionMenu(size, listener, tag, background, background, kCheckStyle), altTag_(altTag)
{
}

void SOptionMenu::draw(CDrawContext& context)
{
    const bool hasOpenLook = getBackground() && getBackground()->getWidth() > getWidth();
    // With a height of 20, value 3 selects the row that starts 60 pixels down.
    const CPoint offset{hasFocus() && hasOpenLook ? getWidth() : 0, truncateToInt(getHeight() * getValue())};
    drawBackground(context, offset.limited());
}

CMouseEventResult SOptionMenu::onMouseDown(CPoint where, CButtonState buttons)
{
    if (!(buttons & (kRButton | kApple)) || altTag_ <= 0)
        return COptionMenu::onMouseDown(where, buttons);

    const std::int32_t ownTag = getTag();
    // A listener such as `VGEditor::valueChanged` reads the tag from the control, so the other tag
    // is in place just for the report. Without the restore, later reports would go out under
    // `altTag_` too.
    setTag(altTag_);
    reportValue();
    setTag(ownTag);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CopyToMenu::CopyToMenu(const CRect& size, CControlListener* listener, std::int32_t tag,
                       const SharedBitmap& background)
    : COptionMenu(size, listener, tag, background, background)
{
}

void CopyToMenu::draw(CDrawContext& context)
{
    drawBackground(context, {0, hasFocus() ? getHeight() : 0});
}

void fillOptionMenu(std::string_view text, COptionMenu& menu)
{
    constexpr std::string_view kSeparator = "\\n";
    // The `<=` lets a last empty piece through: a separator at the end of the text gives a final
    // empty entry. A piece over the length limit is cut, and its remainder is dropped.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(kSeparator, start), text.size());
        menu.addEntry(text.substr(start, std::min(end - start, CTextLabel::kMaxTextLength)));
        start = end + kSeparator.size();
    }
}

void fillPresetMenu(COptionMenu* menu, const AudioEffect& effect)
{
    if (!menu)
        return;
    constexpr std::size_t kDigits = 3;
    menu->removeAllEntries();
    for (int program = 0; program < effect.getAeffect()->numPrograms; ++program) {
        std::string title = std::to_string(program + 1);
        // Program index 6 shows as "007". The `std::min` keeps the unsigned subtraction from
        // wrapping when a number has four digits, so "1000" gets no zeros.
        title.insert(0, kDigits - std::min(title.size(), kDigits), '0');
        menu->addEntry(title + " - " + effect.getProgramNameIndexed(0, program).value_or(""));
    }
    menu->setDirty(true);
}

} // namespace tonalith
