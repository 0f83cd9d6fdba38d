/*
 * Lays a text control over an option menu and passes on to it the attaching, the drawing, the
 * removal and the press that renames a program. While no entry field is open, each draw takes the
 * title afresh from the menu's current entry.
 */
#include "editor/equaliser/CPresetMenu.h"

#include "core/Tags.h"

#include <algorithm>
#include <utility>

namespace tonalith {
namespace {

std::string_view withoutNumber(std::string_view title)
{
    // "007 - Warm" loses six characters and leaves "Warm". The smaller length keeps substr from
    // throwing on a shorter title, which gives an empty name.
    constexpr std::size_t kNumberLength = std::string_view("001 - ").size();
    return title.substr(std::min(kNumberLength, title.size()));
}

} // namespace

CPresetMenu::CPresetMenu(const CRect& size, CControlListener* listener, std::int32_t tag,
                         SharedBitmap fontBitmap, SharedBitmap background)
    : COptionMenu(size, listener, tag, std::move(background), nullptr, kCheckStyle),
      nameText_(size, listener, kGUIPresetName, std::move(fontBitmap))
{
}

std::string_view CPresetMenu::currentTitle() const
{
    const CMenuItem* current = getCurrent();
    return current != nullptr ? std::string_view(current->title) : std::string_view();
}

void CPresetMenu::draw(CDrawContext& context)
{
    drawBackground(context);
    // A redraw during typing would otherwise put the old title back over what the user has
    // entered.
    if (!nameText_.isEntryOpen())
        nameText_.setText(currentTitle());
    nameText_.draw(context);
    drawHighlight(context, getViewSize());
}

bool CPresetMenu::attached(CViewContainer& parent)
{
    COptionMenu::attached(parent);
    nameText_.attached(parent);
    if (getBackground())
        nameText_.copyBackgroundInset(*getBackground(), 1, 1);
    return true;
}

void CPresetMenu::removed()
{
    nameText_.removed();
    COptionMenu::removed();
}

CMouseEventResult CPresetMenu::onMouseDown(CPoint where, CButtonState buttons)
{
    const bool renames = (buttons & kRButton) != 0 || ((buttons & kLButton) != 0 && (buttons & kApple) != 0);
    if (!renames)
        return COptionMenu::onMouseDown(where, buttons);
    nameText_.setText(withoutNumber(currentTitle()));
    // CEQText opens its entry field on a double click, so the press is passed on as one.
    return nameText_.onMouseDown(where, kDoubleClick);
}

} // namespace tonalith
