#pragma once

#include "platform/gui/CControl.h"
#include "platform/gui/CFrame.h"
#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tonalith::test {

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr Pixel kColourBits = 0xffffff;

/// A bitmap of `count` images, in which every pixel of the image i has the colour i + 1.
inline SharedBitmap numberedStrip(int width, int height, int count, bool sideBySide = false)
{
    auto strip =
        std::make_shared<CBitmap>(sideBySide ? width * count : width, sideBySide ? height : height * count);
    for (int y = 0; y < strip->getHeight(); ++y) {
        for (int x = 0; x < strip->getWidth(); ++x)
            strip->getRow(y)[x] = 1 + (sideBySide ? x / width : y / height);
    }
    return strip;
}

inline bool samePicture(const os::Surface& a, const os::Surface& b)
{
    return std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin(), b.pixels().end(),
                      [](Pixel x, Pixel y) { return ((x ^ y) & kColourBits) == 0; });
}

/// A frame in a window, with an editor and a listener that write down what they hear: "begin 7",
/// "7=0.5" and "end 7" for the tag 7.
class KitTest : public testing::Test, public CControlListener, public VSTGUIEditorInterface {
public:
    void openFrame(int width = 300, int height = 200)
    {
        frame = std::make_shared<CFrame>(CRect{0, 0, width, height}, user.handle(), this);
    }

    void closeFrame()
    {
        if (const auto closing = std::exchange(frame, nullptr))
            closing->close();
    }

    template <typename View, typename... Arguments>
    View& add(const CRect& size, Arguments&&... arguments)
    {
        return frame->addView(std::make_unique<View>(size, std::forward<Arguments>(arguments)...));
    }

    /// What was heard since the last call.
    std::vector<std::string> heard() { return std::exchange(log, {}); }

    /// The colour that the window shows after an idle.
    Pixel shownAt(int x, int y)
    {
        frame->idle();
        return user.picture().row(y)[x] & kColourBits;
    }

    void valueChanged(CControl& control) override
    {
        std::ostringstream line;
        line.precision(3);
        line << control.getTag() << '=' << control.getValue();
        log.push_back(line.str());
        if (onValue)
            onValue(control);
    }

    bool controlModifierClicked(CControl& /*control*/, CButtonState buttons) override
    {
        return (buttons & (kControl | kAlt)) == (kControl | kAlt);
    }

    void beginEdit(std::int32_t tag) override { log.push_back("begin " + std::to_string(tag)); }
    void endEdit(std::int32_t tag) override { log.push_back("end " + std::to_string(tag)); }
    KnobMode getKnobMode() const override { return knobMode; }
    void doIdleStuff() override {}

    TestWindow user;
    std::shared_ptr<CFrame> frame;
    std::vector<std::string> log;
    std::function<void(CControl&)> onValue;
    KnobMode knobMode = kLinearMode;

private:
    void SetUp() override { openFrame(); }

    void TearDown() override
    {
        onValue = nullptr;
        closeFrame();
    }
};

} // namespace tonalith::test
