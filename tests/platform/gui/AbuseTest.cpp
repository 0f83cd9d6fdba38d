#include "platform/gui/Buttons.h"
#include "platform/gui/CKnob.h"
#include "platform/gui/COptionMenu.h"
#include "platform/gui/CSlider.h"
#include "platform/gui/Pictures.h"
#include "platform/gui/Switches.h"
#include "tests/platform/gui/KitTest.h"
#include "tests/support/Surveys.h"

#include <climits>
#include <limits>
#include <map>
#include <random>

namespace tonalith::test {
namespace {

constexpr int kSide = 120;

/// Random layouts of every control, random input, and listeners that pull the rug.
class Abuse : public KitTest {
protected:
    int below(int limit) { return static_cast<int>(random_() % limit); }

    template <typename T>
    T oneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[below(static_cast<int>(choices.size()))];
    }

    int number() { return below(6) == 0 ? oneOf({0, -1, INT_MIN, INT_MAX, 1 << 30}) : below(kSide / 2); }
    CRect rect()
    {
        return {number(), number(), below(5) == 0 ? number() : kSide - below(50), kSide - below(50)};
    }
    SharedBitmap bitmap() { return oneOf<SharedBitmap>({nullptr, std::make_shared<CBitmap>(), strip_}); }

    std::unique_ptr<CControl> makeControl(const CRect& size, int tag)
    {
        const CPoint offset{number(), number()};
        const int a = number();
        const int b = number();
        const int style = number();
        const SharedBitmap image = bitmap();
        switch (tag) {
        case 0:
            return std::make_unique<COnOffButton>(size, this, tag, image, style);
        case 1:
            return std::make_unique<CMovieButton>(size, this, tag, a, image, offset);
        case 2:
            return std::make_unique<CKickButton>(size, this, tag, image, offset);
        case 3:
            return std::make_unique<CVerticalSwitch>(size, this, tag, a, b, style, image, offset);
        case 4:
            return std::make_unique<CHorizontalSwitch>(size, this, tag, image, offset);
        case 5:
            return std::make_unique<CRockerSwitch>(size, this, tag, a, image, offset, style);
        case 6:
            return std::make_unique<CAutoAnimation>(size, this, tag, a, b, image, offset);
        case 7:
            return std::make_unique<CSplashScreen>(size, this, tag, image, rect(), offset);
        case 8:
            return std::make_unique<CVuMeter>(size, image, bitmap(), a, style);
        case 9:
            return std::make_unique<CKnob>(size, this, tag, image, bitmap(), offset);
        case 10:
            return std::make_unique<CAnimKnob>(size, this, tag, a, b, image, offset);
        case 11:
            return std::make_unique<CSlider>(size, this, tag, a, b, bitmap(), image, offset, style);
        case 12:
            return std::make_unique<CSlider>(size, this, tag, offset, a, bitmap(), image, offset, style);
        case 13:
            return std::make_unique<CParamDisplay>(size, image, style);
        case 14:
            return std::make_unique<CTextEdit>(size, this, tag, "\x80text\xe2", image, style);
        default:
            return makeMenu(size, tag);
        }
    }

    std::unique_ptr<CControl> makeMenu(const CRect& size, int tag)
    {
        auto menu = std::make_unique<COptionMenu>(size, this, tag, bitmap(), bitmap(), number());
        for (int count = below(14); count > 0; --count)
            menu->addEntry(oneOf({"-", "", "Entry"}));
        return menu;
    }

    void build()
    {
        using Limits = std::numeric_limits<float>;
        if (!frame)
            openFrame(kSide, kSide);
        frame->removeAll();
        CViewContainer* parent = frame.get();
        for (int i = 0; i < 4; ++i) {
            if (below(5) == 0)
                parent = &parent->addView(std::make_unique<CViewContainer>(rect(), bitmap()));
            const CRect size = rect();
            parent->addView(makeControl(size, below(18)))
                .setValue(oneOf({0.0f, 0.4f, 1.0f, -3.0f, Limits::max(), Limits::quiet_NaN()}));
        }
    }

    /// Straight to the window, in an order that no system would keep to.
    void sendInput()
    {
        using Type = os::MessageType;
        if (!frame)
            return;
        os::sendMessage(frame->getWindow(),
                        {.type = oneOf({Type::mouseMove, Type::mouseMove, Type::mouseDown, Type::mouseDown,
                                        Type::mouseUp, Type::mouseUp, Type::mouseWheel, Type::mouseLeave,
                                        Type::keyDown, Type::keyDown, Type::character, Type::focusLost}),
                         .position = {below(9) == 0 ? limitCoordinate(number()) : below(kSide), below(kSide)},
                         .button = static_cast<os::MouseButton>(below(3) == 0 ? below(6) : 1),
                         .doubleClick = below(9) == 0,
                         .held = {below(5) != 0, below(9) == 0, below(9) == 0},
                         .modifiers = {below(5) == 0, below(9) == 0, below(9) == 0},
                         .wheelDelta = number(),
                         .key = static_cast<os::Key>(below(14)),
                         .character = static_cast<char32_t>(number())});
    }

    void interfere()
    {
        if (!frame)
            return;
        switch (below(30)) {
        case 0:
            return closeFrame();
        case 1:
            return build();
        case 2:
            return frame->showMessage("It failed.");
        case 3:
            return frame->beginEdit(99);
        case 4:
            return frame->endEdit(99);
        case 5:
            return os::setMouseCapture(nullptr);
        case 6:
            return frame->setSize(oneOf({kSide, kSide, 0, -5, 7}), kSide);
        case 7:
            return frame->idle();
        case 8:
            return sendInput();
        case 9:
            return frame->cancelPress();
        default:
            return;
        }
    }

    void expectNoStalePixels()
    {
        frame->redraw();
        const os::Surface piecemeal = os::windowPicture(frame->getWindow());
        frame->invalid();
        EXPECT_TRUE(samePicture(os::windowPicture(frame->getWindow()), piecemeal));
    }

private:
    std::mt19937 random_{2024};
    SharedBitmap strip_ = numberedStrip(30, 20, 5);
};

TEST_F(Abuse, DoesNoHarmAndEveryGestureEnds)
{
    onValue = [&](CControl&) { interfere(); };
    for (int layout = 0; layout < test::surveyRounds(500); ++layout) {
        closeFrame();
        build();
        for (int step = 0; step < 60; ++step) {
            sendInput();
            if (below(5) == 0)
                interfere();
        }
        if (frame)
            expectNoStalePixels();
    }
    onValue = nullptr;
    closeFrame();

    std::map<std::string, int> open;
    for (const std::string& line : log) {
        if (line.starts_with("begin")) {
            ++open[line.substr(6)];
        } else if (line.starts_with("end")) {
            ASSERT_GE(--open[line.substr(4)], 0) << line;
        }
    }
    EXPECT_GE(open.size(), 17U) << "every control that edits was reached";
    EXPECT_THAT(open, testing::Each(testing::Pair(testing::_, 0)));
    EXPECT_EQ(os::mouseCapture(), nullptr);
}

} // namespace
} // namespace tonalith::test
