#pragma once

#include <string>

namespace tonalith {

/// One entry of a menu.
struct CMenuItem {
    std::string title;
    bool checked = false;

    bool isSeparator() const { return title == "-"; }
};

} // namespace tonalith
