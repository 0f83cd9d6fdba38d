/*
 * Plays random input on an open editor. Pointer, wheel and keys go through the window, while
 * preferences, automation and program names go straight to the settings store, the core or the
 * editor. The choices draw on one seeded generator, so an added or removed draw changes what
 * follows it for a given seed. Places are picked from the controls that the editor has at that
 * moment. A held button or an open menu carries over into later actions, which is how they come to
 * interrupt one another.
 */
#include "tests/fuzz/User.h"

#include "core/SettingsStore.h"
#include "platform/os/Input.h"

#include <array>

namespace tonalith::test {

void User::play()
{
    constexpr int kActionCount = 16;
    // The position in this table is what the generator picks, so a new or moved entry changes what
    // a seed plays.
    constexpr std::array kActions{&User::click,  &User::drag,      &User::hold,  &User::letGo,
                                  &User::hover,  &User::turnWheel, &User::type,  &User::chooseInMenu,
                                  &User::prefer, &User::automate,  &User::rename};

    settingsStore().setPreference("Hide Mouse", choose(2));
    rig_.core().applyPreferences();
    for (int action = 0; action < kActionCount; ++action) {
        (this->*kActions[choose(kActions.size())])();
        // A frame passes after about one action in eight, so that several actions often fall
        // within the same frame.
        if (choose(8) == 0)
            rig_.playFrame();
    }
}

void User::click()
{
    window_.click(choosePlace(), chooseKeys(), chooseButton());
}

void User::drag()
{
    window_.drag(choosePlace(), choosePlace(), chooseKeys(), chooseButton());
}

// Leaves the button down, so that the next actions happen in the middle of a gesture.
void User::hold()
{
    window_.press(choosePlace(), chooseKeys(), chooseButton());
}

void User::letGo()
{
    // A click on a slider's track keeps its gesture for as long as a second click may make it a double click.
    for (const os::MouseButton button : {os::MouseButton::left, os::MouseButton::right})
        window_.release(choosePlace(), {}, button);
    window_.pressKey(os::Key::escape);
    // The wait must outlast the double-click time before the check for open gestures. With 500 ms,
    // playFor passes six frames, which is 600 ms.
    rig_.playFor(static_cast<int>(os::doubleClickMilliseconds()));
    rig_.checkAtRest();
}

void User::hover()
{
    window_.moveTo(choosePlace(), chooseKeys());
}

void User::turnWheel()
{
    // The distance runs from -20 to 20 and may be 0.
    window_.turnWheel(choosePlace(), choose(41) - 20, chooseKeys());
}

void User::type()
{
    constexpr std::array kKeys{os::Key::escape, os::Key::backspace, os::Key::del, os::Key::left,
                               os::Key::home};
    window_.doubleClick(choosePlace());
    window_.type(chooseText(6));
    // Return is pressed half of the time, and otherwise one of the five keys above.
    window_.pressKey(choose(2) == 0 ? os::Key::enter : kKeys[choose(kKeys.size())], chooseKeys());
}

void User::chooseInMenu()
{
    window_.click(choosePlace());
    // Counting down to 0 inclusive gives one to eight presses.
    for (int rows = choose(8); rows >= 0; --rows)
        window_.pressKey(os::Key::down);
    window_.pressKey(os::Key::enter);
}

void User::prefer()
{
    // The stored preferences may name an option that does not exist.
    SettingsStore& store = settingsStore();
    // The value runs from -1 to 4, so it can lie below the first option as well as beyond the
    // last.
    store.setPreference(store.preferenceName(choose(store.preferenceCount())), choose(6) - 1);
    rig_.core().applyPreferences();
}

void User::automate()
{
    // The value is one of 0, 0.25, 0.5, 0.75 and 1, so both ends of the range come up often.
    rig_.core().setParameter(choose(kNumParams), static_cast<float>(choose(5)) / 4);
}

void User::rename()
{
    rig_.core().setProgramName(chooseText(kMaxProgramNameLength));
    rig_.editor().programChanged(rig_.core().getProgram());
}

/// Somewhere on one of the controls, if there are any.
os::Point User::choosePlace()
{
    // The count is raised to at least 1 because choose takes a remainder by it, and a remainder by
    // zero is undefined.
    const CView* view = rig_.editor().getControl(choose(std::max(rig_.editor().getControlCount(), 1)));
    if (view == nullptr)
        return {};
    const CPoint corner = view->getParentOrigin() + view->getViewSize().topLeft();
    // The far edge is included: a width of 40 gives offsets 0 to 40. A layout may give a negative
    // size, and the absolute value keeps the count positive.
    return {corner.x + choose(std::abs(view->getWidth()) + 1),
            corner.y + choose(std::abs(view->getHeight()) + 1)};
}

os::Modifiers User::chooseKeys()
{
    // Seldom, since the next input then needs a new editor.
    if (choose(200) == 0) {
        // Set as soon as the keys are drawn, whether or not the action then links anything, so the
        // answer errs towards a new editor.
        mayHaveLinked_ = true;
        return {.shift = choose(2) == 0, .control = true, .alt = true};
    }
    constexpr std::array kKeys{kWithShift, kWithControl, kWithAlt, kWithHostKeys,
                               os::Modifiers{.shift = true, .control = true}};
    return choose(2) == 0 ? os::Modifiers{} : kKeys[choose(kKeys.size())];
}

os::MouseButton User::chooseButton()
{
    return choose(4) == 0 ? os::MouseButton::right : os::MouseButton::left;
}

std::string User::chooseText(int longest)
{
    std::string text(choose(longest + 1), ' ');
    // Half of the bytes are digits, so that some texts read as numbers. The others take any value,
    // zero and broken UTF-8 included.
    for (char& byte : text)
        byte = static_cast<char>(choose(2) == 0 ? '0' + choose(10) : choose(256));
    return text;
}

} // namespace tonalith::test
