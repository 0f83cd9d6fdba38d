/*
 * Sets up a core with an open editor, and gives tests the moves of a user: clicking controls,
 * choosing from menus and reading messages. The host callback writes to hostGestures, which is
 * declared before the core and so exists when the core is built. Settings are reloaded before the
 * editor is created, so that none leak in from an earlier test.
 */
#include "tests/editor/equaliser/PlugEdRig.h"

#include "core/SettingsStore.h"
#include "platform/gui/MessagePopup.h"
#include "platform/gui/PopupMenu.h"
#include "tests/support/Environment.h"

namespace tonalith::test {

PlugEdRig::PlugEdRig()
    : core(
          [this](AEffect&, HostOpcode opcode, int index, std::intptr_t, float) {
              if (opcode == audioMasterBeginEdit || opcode == audioMasterEndEdit)
                  hostGestures.emplace_back(opcode, index);
              return 0;
          },
          [](Plug& owner) {
              settingsStore().loadSettingsValues(); // The store outlives a test, but its settings do not.
              return createPlugEd(owner);
          }),
      editor(dynamic_cast<PlugEd&>(*core.getEditor()))
{
    editor.open(handle());
    idle();
}

void PlugEdRig::idle()
{
    // 34 ms is just more than a thirtieth of a second, so a display frame is due.
    advanceTime(34);
    editor.idle();
}

os::Point PlugEdRig::inWindow(const CView& view, CPoint point)
{
    return {view.getParentOrigin().x + point.x, view.getParentOrigin().y + point.y};
}

void PlugEdRig::choose(int tag, int entry)
{
    click(placeOf(tag));
    // The first click has opened the popup as the frame's overlay; the cast throws if something
    // else lies there.
    const CPoint row =
        dynamic_cast<PopupMenu&>(*editor.getFrame()->getOverlay()).getEntryRect(entry).centre();
    click({row.x, row.y});
}

std::string PlugEdRig::message() const
{
    const auto popup = std::dynamic_pointer_cast<MessagePopup>(editor.getFrame()->getOverlay());
    return popup ? popup->getText() : "";
}

void PlugEdRig::prefer(std::string_view preference, int option)
{
    settingsStore().setPreference(preference, option);
    core.applyPreferences();
}

} // namespace tonalith::test
