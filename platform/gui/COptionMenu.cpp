#include "platform/gui/COptionMenu.h"

#include "platform/gui/CFrame.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/Truncation.h"

#include <utility>

namespace tonalith {

COptionMenu::COptionMenu(const CRect& size, CControlListener* listener, std::int32_t tag,
                         SharedBitmap background, SharedBitmap backgroundWhenOpen, std::int32_t style)
    : CParamDisplay(size, std::move(background), style), backgroundWhenOpen_(std::move(backgroundWhenOpen))
{
    setListener(listener);
    setTag(tag);
}

void COptionMenu::addEntry(std::string_view title)
{
    entries_.push_back({std::string(truncatedUtf8(title, CTextLabel::kMaxTextLength))});
    setDirty(true);
}

void COptionMenu::removeAllEntries()
{
    entries_.clear();
    setDirty(true);
}

const CMenuItem* COptionMenu::getEntry(int index) const
{
    return index >= 0 && index < getNbEntries() ? &entries_[index] : nullptr;
}

int COptionMenu::getCurrentIndex() const
{
    const float value = getValue();
    return value >= 0 && value < static_cast<float>(getNbEntries()) ? static_cast<int>(value) : -1;
}

void COptionMenu::checkEntry(int index, bool checked)
{
    if (getEntry(index))
        entries_[index].checked = checked;
}

void COptionMenu::checkEntryAlone(int index)
{
    for (int i = 0; i < getNbEntries(); ++i)
        entries_[i].checked = i == index;
}

void COptionMenu::draw(CDrawContext& context)
{
    const CMenuItem* current = getCurrent();
    drawText(context, current ? current->title : std::string_view(),
             popupOpen_ && backgroundWhenOpen_ ? backgroundWhenOpen_ : getBackground());
}

CMouseEventResult COptionMenu::onMouseDown(CPoint /*where*/, CButtonState buttons)
{
    if ((buttons & (kLButton | kRButton | kApple)) == 0)
        return kMouseEventNotHandled;
    if (!popupOpen_) {
        beginEdit();
        takeFocus();
        if (!popupOpen_)
            endEdit();
    }
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

std::vector<CMenuItem> COptionMenu::entriesAsShown() const
{
    std::vector<CMenuItem> shown = entries_;
    if ((getStyle() & kMultipleCheckStyle) == 0) {
        for (int i = 0; i < getNbEntries(); ++i)
            shown[i].checked = (getStyle() & kCheckStyle) != 0 && i == getCurrentIndex();
    }
    return shown;
}

void COptionMenu::takeFocus()
{
    if (popupOpen_ || entries_.empty() || !isAttached())
        return;
    CView::takeFocus();
    getFrame()->openOverlay(std::make_shared<PopupMenu>(
        *getFrame(), getViewSize().moved(getParentOrigin()), entriesAsShown(), getCurrentIndex(),
        [this](std::optional<int> chosen) { finishPopup(chosen); }));
    popupOpen_ = true;
    setDirty(true);
}

void COptionMenu::looseFocus()
{
    if (!popupOpen_)
        return;
    getFrame()->closeOverlay();
    finishPopup(std::nullopt);
}

void COptionMenu::finishPopup(std::optional<int> chosen)
{
    popupOpen_ = false;
    if (chosen && getEntry(*chosen)) {
        setValue(static_cast<float>(*chosen));
        reportValue();
    }
    endEdit();
    releaseFocus();
    setDirty(true);
}

} // namespace tonalith
