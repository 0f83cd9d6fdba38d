#pragma once

#include "tests/fuzz/Rig.h"
#include "tests/support/TestWindow.h"

#include <random>

namespace tonalith::test {

/// Someone who tries an open editor's controls at random, and the same way for the same seed.
class User {
public:
    User(Rig& rig, TestWindow& window, std::size_t seed) : rig_(rig), window_(window), random_(seed) {}

    /// May end with a button held or a menu open.
    void play();

    /// Links between parameters last as long as the editor.
    bool mayHaveLinked() const { return mayHaveLinked_; }

private:
    void click();
    void drag();
    void hold();
    void letGo();
    void hover();
    void turnWheel();
    void type();
    void chooseInMenu();
    void prefer();
    void automate();
    void rename();

    int choose(int count) { return static_cast<int>(random_() % count); }
    os::Point choosePlace();
    os::Modifiers chooseKeys();
    os::MouseButton chooseButton();
    std::string chooseText(int longest);

    Rig& rig_;
    TestWindow& window_;
    std::mt19937 random_;
    bool mayHaveLinked_ = false;
};

} // namespace tonalith::test
