#pragma once

#include "core/Plug.h"
#include "editor/equaliser/PlugEd.h"
#include "platform/gui/CFrame.h"
#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace tonalith::test {

/// A core whose editor is open in the full layout, and a user at it.
class PlugEdRig : public testing::Test, public TestWindow {
protected:
    PlugEdRig();

    /// Lets a display frame pass.
    void idle();

    /// The first control of that class with that tag. Throws when there is none.
    template <typename Control = CControl>
    Control& control(int tag) const
    {
        for (int at = editor.findNextControl(tag, -1); at >= 0; at = editor.findNextControl(tag, at)) {
            if (auto* found = dynamic_cast<Control*>(editor.getControl(at)))
                return *found;
        }
        throw std::invalid_argument("no such control");
    }

    template <typename Control = CControl>
    os::Point placeOf(int tag) const
    {
        const CView& view = control<Control>(tag);
        return inWindow(view, view.getViewSize().centre());
    }

    /// `point` is in the coordinates of the view's parent.
    static os::Point inWindow(const CView& view, CPoint point);

    /// Clicks a menu, and then one of its entries.
    void choose(int tag, int entry);

    /// The line that tells the user of a failure, or nothing.
    std::string message() const;

    void prefer(std::string_view preference, int option);

    // In the unit that the user sees.
    void set(int index, float natural) { core.setParameter(index, core.toNormalised(index, natural)); }
    float shown(int index) const { return core.toNatural(index, core.getParameter(index)); }

    /// Every begin and end of an edit that the host has heard, with its parameter.
    using Gesture = std::pair<HostOpcode, int>;
    std::vector<Gesture> hostGestures;

    Plug core;
    PlugEd& editor;
};

} // namespace tonalith::test
