/*
 * Drives an editor in a test window with random mouse, keyboard and preference actions, one for
 * each act(). A press and its release are separate actions, so the button that is held and the
 * last pointer position are kept between them, and actions that need a free button release it
 * first. After each action the editor's height is noted, which tells how many layouts have been
 * seen.
 */
#include "tests/module/stress/RandomUser.h"

#include "platform/os/Settings.h"
#include "tests/module/support/SettingsPanel.h"
#include "tests/support/Environment.h"

#include <algorithm>
#include <utility>

namespace tonalith::test {
namespace {

using os::Key;
using os::MouseButton;

constexpr int kHeaderHeight = 25;
// Layouts are told apart by height alone, so this must equal the number of different heights.
constexpr int kLayoutCount = 3;

std::optional<std::string> storedPreferences()
{
    return os::readSetting("globals", 8192);
}

} // namespace

RandomUser::RandomUser(app::Instance& instance, Dice dice) : instance_(instance), dice_(dice)
{
    // There is no editor yet, so this only opens the first one.
    reopenEditor();
}

void RandomUser::act()
{
    // Anything may come between a press and its release.
    static constexpr void (RandomUser::*kActions[])() = {
        &RandomUser::pressOrRelease, &RandomUser::pressOrRelease, &RandomUser::useMouse,
        &RandomUser::useMouse,       &RandomUser::useMouse,       &RandomUser::useKeyboard,
    };
    // One action in five is from this list, so each of these comes up once in 15. The repeats in
    // the list above are weights.
    static constexpr void (RandomUser::*kRareActions[])() = {
        &RandomUser::reopenEditor, &RandomUser::switchLayout, &RandomUser::changePreference};

    // Set before the action, since any action may open a file dialog.
    chooseInFileDialog(scratchFolder() / "bank.tlx");
    (this->*(dice_.oneIn(5) ? dice_.oneOf(kRareActions) : dice_.oneOf(kActions)))();
    advanceTime(dice_.oneOf({0, 10, 40}));
    heightsSeen_.insert(app::editorSize(instance_).height);
}

bool RandomUser::hasBeenEverywhere() const
{
    return heightsSeen_.size() == kLayoutCount && changedPreference_;
}

void RandomUser::pressOrRelease()
{
    if (held_) {
        releaseButton();
        return;
    }
    held_ = dice_.oneOf({MouseButton::left, MouseButton::left, MouseButton::right, MouseButton::middle});
    pointer_ = onAControl();
    window_.press(pointer_, anyModifiers(), *held_);
}

void RandomUser::useMouse()
{
    const os::Modifiers modifiers = anyModifiers();
    // With a button held the pointer stays near its last place, which makes the moves a drag.
    pointer_ = held_ || dice_.oneIn(4) ? nearby() : dice_.oneIn(2) ? onAControl() : anywhere();
    // A click, double click or drag brings its own press and release, so these wait until no
    // button is held.
    switch (dice_.between(0, held_ ? 1 : 4)) {
    case 0:
        window_.moveTo(pointer_, modifiers);
        break;
    case 1:
        window_.turnWheel(pointer_, dice_.oneOf({-9, -1, 1, 9}), modifiers);
        break;
    case 2:
        window_.click(pointer_, modifiers);
        break;
    case 3:
        window_.doubleClick(pointer_, modifiers);
        break;
    default:
        window_.drag(pointer_, nearby(), modifiers);
    }
}

void RandomUser::useKeyboard()
{
    if (!held_ && dice_.oneIn(2)) {
        pointer_ = onAControl();
        window_.doubleClick(pointer_);
    }
    // Besides plain entries there are a number too large for a float, one that is no number,
    // characters that need escaping, and text beyond ASCII.
    window_.type(dice_.oneOf({"", "0", "-3.5", "12k", "A#4+30", "1e39", "nan", "\"\\%s", "é€𝄞"}));
    window_.pressKey(dice_.oneOf({Key::tab, Key::backspace, Key::del, Key::left, Key::up, Key::down}));
    window_.pressKey(dice_.oneOf({Key::enter, Key::enter, Key::escape, Key::home}));
}

void RandomUser::reopenEditor()
{
    // The old editor goes before the new one is made on the same window. A held button stays
    // noted, so its release may reach an editor that never saw the press.
    editor_.reset();
    advanceTime(dice_.oneOf({0, 50}));
    editor_.emplace(instance_, window_.handle());
}

void RandomUser::switchLayout()
{
    releaseButton();
    window_.click({735, dice_.oneOf({6, 19})});
}

void RandomUser::changePreference()
{
    releaseButton();
    const std::optional<std::string> before = storedPreferences();
    const PreferenceRow row{dice_.between(0, 3), dice_.between(0, 8)};
    const PreferenceRow chosen = dice_.oneOf({row, row, kFirLengthRow, kSlotAutomationRow});
    choosePreference(window_, instance_, chosen, dice_.between(0, 3));
    // Many choices change nothing, so only a difference in what is stored counts, and one is
    // enough for good.
    changedPreference_ |= storedPreferences() != before;
}

void RandomUser::releaseButton()
{
    // Forgets the button as it releases it, so a second call does nothing.
    if (held_)
        window_.release(pointer_, {}, *std::exchange(held_, std::nullopt));
}

os::Point RandomUser::anywhere()
{
    const os::Size size = app::editorSize(instance_);
    // Both ends can be drawn, hence the 1 less. One point in three falls in the header, at a
    // height of 0 to 24.
    return {dice_.between(0, size.width - 1),
            dice_.between(0, (dice_.oneIn(3) ? kHeaderHeight : size.height) - 1)};
}

os::Point RandomUser::onAControl()
{
    os::Point point = anywhere();
    // Up to ten more tries, and sometimes none, so the point may still miss every control.
    for (int tries = dice_.between(0, 10); tries > 0 && editor_->controlAt(point) == 0; --tries)
        point = anywhere();
    return point;
}

os::Point RandomUser::nearby()
{
    constexpr int kReach = 80;
    const os::Size size = app::editorSize(instance_);
    // May lie up to 80 outside the editor on any side, as in a drag that leaves the window.
    return {std::clamp(pointer_.x + dice_.between(-kReach, kReach), -kReach, size.width + kReach),
            std::clamp(pointer_.y + dice_.between(-kReach, kReach), -kReach, size.height + kReach)};
}

os::Modifiers RandomUser::anyModifiers()
{
    return {.shift = dice_.oneIn(6), .control = dice_.oneIn(6), .alt = dice_.oneIn(6)};
}

} // namespace tonalith::test
