#pragma once

#include "app/EmbeddedEditor.h"
#include "tests/module/stress/Dice.h"
#include "tests/support/TestWindow.h"

#include <optional>
#include <set>

namespace tonalith::test {

/// [window thread] Someone at an instance's editor who does anything in any order. File dialogs are
/// answered with one file in the scratch folder.
class RandomUser {
public:
    RandomUser(app::Instance& instance, Dice dice);

    /// Does one thing, and lets a little time pass.
    void act();

    /// Whether the user has seen all three layouts and changed a preference.
    bool hasBeenEverywhere() const;

private:
    void pressOrRelease();
    void useMouse();
    void useKeyboard();
    void reopenEditor();
    void switchLayout();
    void changePreference();
    void releaseButton();

    os::Point anywhere();
    os::Point onAControl();
    os::Point nearby();
    os::Modifiers anyModifiers();

    app::Instance& instance_;
    Dice dice_;
    TestWindow window_;
    std::optional<app::EmbeddedEditor> editor_;
    os::Point pointer_;
    std::optional<os::MouseButton> held_;
    std::set<int> heightsSeen_;
    bool changedPreference_ = false;
};

} // namespace tonalith::test
