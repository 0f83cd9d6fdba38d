/*
 * Tests the path between an editor and the host that shows it: opening, drags, hit tests,
 * highlights, resizing and closing. The fixture opens a plug-in with two effects, one with a row
 * of dials and one without an editor, and makes an instance of the first. Making it also makes its
 * editor, which is left in newestEditor for the fixture to pick up. The tests then act through the
 * window, the core or the host's calls, and look for the outcome on the other side: in the log of
 * notices, the control values, the window titles or the pixels.
 */
#include "app/EditorWindow.h"
#include "app/Failure.h"
#include "editor/framework/GenericControls.h"
#include "editor/framework/VGEditor.h"
#include "host/CTemplateNoUIGroup.h"
#include "host/CTemplateNoUIProcessRTAS.h"
#include "host/CTemplateNoUIView.h"
#include "platform/gui/CFrame.h"
#include "platform/workstation/StartUp.h"
#include "tests/module/support/Hosting.h"
#include "tests/support/Environment.h"
#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tonalith::test {
namespace {

using app::EmbeddedEditor;
using app::Instance;
using testing::ElementsAre;

constexpr os::Size kEditorSize{250, 50};
// The order here is the place that dialAt counts, so place 1 is kGain. The last two tags belong to
// no host control.
constexpr std::int32_t kDialTags[] = {kBypass, kGain, kSolo, kGUIEQGraph, kNoTag};
// The number by which the host knows the Gain control. It is not the dial's place, which is 1.
constexpr int kGainControl = 2;

os::Point dialAt(int place)
{
    // The dials are 40 wide and 50 apart, so this is the middle of one. Place 1 gives x = 70,
    // within 50 to 90.
    return {50 * place + 20, 20};
}

/// A row of dials, which changes its size the way the equaliser's editor does.
class SmallEditor final : public VGEditor {
public:
    explicit SmallEditor(Plug& plug) : VGEditor(plug), core(plug)
    {
        // Set in the constructor because the host may ask for the size before the editor is
        // opened.
        setRect(kEditorSize.width, kEditorSize.height);
    }

    bool open(void* window) override
    {
        openLayout(window, "none");
        CRect place{0, 0, 40, 40};
        for (std::int32_t tag : kDialTags) {
            getFrame()->addView(std::make_unique<CLineDial>(this, place, tag));
            place = place.moved({50, 0});
        }
        registerControls();
        // Changes the size while the host is still waiting for open to return.
        if (sizeOnOpening)
            resize(*sizeOnOpening);
        return true;
    }

    void resize(os::Size size)
    {
        // The editor and its frame both have the new size before the message goes out, so whoever
        // hears it can read either.
        setRect(size.width, size.height);
        getFrame()->setSize(size.width, size.height);
        onFrameMessage(kFrameMsgSizeChanged, 0);
    }

    Plug& core;
    std::optional<os::Size> sizeOnOpening;
};

// Owns nothing. It points to the editor made last, so a second instance moves it, and it dangles
// once that editor is gone.
SmallEditor* newestEditor = nullptr;

std::unique_ptr<Plug> createSmallPlug(audioMasterCallback audioMaster)
{
    return std::make_unique<Plug>(std::move(audioMaster), [](Plug& core) {
        auto editor = std::make_unique<SmallEditor>(core);
        newestEditor = editor.get();
        return editor;
    });
}

std::unique_ptr<Plug> createPlugWithoutEditor(audioMasterCallback audioMaster)
{
    return std::make_unique<Plug>(std::move(audioMaster));
}

constexpr TypeInfo monoRealTimeType(std::string_view code)
{
    TypeInfo type{};
    type.code = hostCode(code);
    type.kind = TypeKind::realTime;
    return type;
}

constexpr TypeInfo kWithEditor = monoRealTimeType("Edit");
constexpr TypeInfo kWithoutEditor = monoRealTimeType("Bare");

class SmallGroup final : public CTemplateNoUIGroup {
    // The factory is a template argument, so each effect gets a plain function of its own that
    // needs no captured state.
    template <PlugFactory factory>
    static std::unique_ptr<CEffectProcess> createProcess()
    {
        return std::make_unique<CTemplateNoUIProcessRTAS>(factory, 0);
    }

    void createEffectTypes() override
    {
        addEffectType({kWithEditor, createProcess<createSmallPlug>});
        addEffectType({kWithoutEditor, createProcess<createPlugWithoutEditor>});
    }
};

struct OpenPlugIn {
    OpenPlugIn()
    {
        app::check(
            openPlugIn([]() -> std::unique_ptr<CEffectGroup> { return std::make_unique<SmallGroup>(); }));
    }
    ~OpenPlugIn() { closePlugIn(); }

    // Initialised before the constructor's body runs, so the table is fetched before openPlugIn is
    // called.
    const PlugInCalls& calls = *getPlugInCalls(kCallsVersion);
};

class EditorBridge : public testing::Test {
protected:
    // The title belongs to the parent of the window found at the point, and is empty where no
    // editor covers the host's window.
    std::string titleAbove(os::Point point) const
    {
        return os::windowTitle(os::parentWindow(os::windowAt(os::toScreen(window.handle(), point))));
    }

    int countPixels(os::Pixel colour) const
    {
        const os::Surface picture = window.picture();
        return static_cast<int>(std::count(picture.pixels().begin(), picture.pixels().end(), colour));
    }

    // The order of these members matters. The instance needs the open plug-in and the log, and
    // being declared after them it is destroyed before them. The editor's reference is read from
    // newestEditor after the instance has set it, and stays with this instance when a test makes
    // another.
    OpenPlugIn plugIn;
    TestWindow window;
    AutomationLog log;
    Instance instance{{plugIn.calls, kWithEditor}, kHostRate, log.listener()};
    SmallEditor& editor = *newestEditor;
};

TEST_F(EditorBridge, OpensTheEditorBelowTheHostsOwnControlsAndClosesIt)
{
    ASSERT_EQ(instance.call(&PlugInCalls::createView), kNoError);
    // The bounds are top, left, bottom and right. The first start 30 rows above the origin and put
    // the editor at row 30. The second differ in their left edge alone and put it at row 0.
    for (const auto& [bounds, y] :
         {std::pair{HostRect{-30, 0, 50, 250}, 30}, {HostRect{-30, 5, 50, 250}, 0}}) {
        const WindowPort port{window.handle(), bounds};
        ASSERT_EQ(instance.call(&PlugInCalls::setWindowPort, &port), kNoError);
        EXPECT_EQ(titleAbove({0, y}), "TemplateCustomUI");
        EXPECT_EQ(titleAbove({249, y + 49}), "TemplateCustomUI");
        EXPECT_EQ(titleAbove({0, y + 50}), "");
    }

    const WindowPort noWindow{};
    // No port and a port without a window both close the editor. The second round also shows that
    // closing it again does no harm.
    for (const WindowPort* port : {static_cast<const WindowPort*>(nullptr), &noWindow}) {
        EXPECT_EQ(instance.call(&PlugInCalls::setWindowPort, port), kNoError);
        EXPECT_EQ(editor.getFrame(), nullptr);
        EXPECT_EQ(titleAbove({0, 0}), "");
    }
}

TEST_F(EditorBridge, ADragReachesTheHostAsOneGesture)
{
    const EmbeddedEditor embedded(instance, window.handle());
    window.drag(dialAt(1), dialAt(1) + os::Point{0, -15});
    EXPECT_GT(editor.getParameter(kGain), 0);
    EXPECT_NEAR(naturalOf(instance, "Gain"), editor.core.getParameterNatural(kGain), 1e-4);
    // Drops repeated neighbours, since the number of changes depends on the moves in the drag. A
    // second touch or release between them would still show.
    log.notices.erase(std::unique(log.notices.begin(), log.notices.end()), log.notices.end());
    EXPECT_THAT(log.notices, ElementsAre("touch 2", "change 2", "release 2"));

    log.notices.clear();
    window.drag(dialAt(3), dialAt(3) + os::Point{0, -15});
    EXPECT_THAT(log.notices, ElementsAre()) << "the editor's own tags are no host controls";
}

TEST_F(EditorBridge, SmallMovesOverASteppedControlAddUp)
{
    const float start = editor.getParameter(kHPFOrder);
    // Thirty moves of 0.01 make 0.3. If the editor's value snapped to the nearest step after each
    // move, it would start from the same place again and get nowhere.
    for (int move = 0; move < 30; ++move)
        editor.core.setParameterAutomated(kHPFOrder, editor.getParameter(kHPFOrder) + 0.01f);
    EXPECT_NEAR(editor.getParameter(kHPFOrder), start + 0.3, 1e-4);
    EXPECT_EQ(naturalOf(instance, "HPF Order"), editor.core.getParameterNatural(kHPFOrder));
}

TEST_F(EditorBridge, BypassSwitchedOnInTheEditorEndsInTheHost)
{
    editor.core.setParameterAutomated(kBypass, 1);
    EXPECT_EQ(naturalOf(instance, "Bypass"), 1);
    set(instance, {"Bypass=0"});
    EXPECT_EQ(editor.getParameter(kBypass), 0);
}

TEST_F(EditorBridge, AMonoInstanceShowsOneMeterBeforeAnyAudio)
{
    EXPECT_EQ(editor.core.getMeterChannelCount(), 1);
}

TEST_F(EditorBridge, OnlyParametersAreFoundUnderThePointer)
{
    const EmbeddedEditor embedded(instance, window.handle());
    std::vector<int> controls;
    // The answer 0 means that no control was found. The point {95, 45} lies between two dials and
    // below them, and {70, -20} lies above the editor.
    for (os::Point point : {dialAt(0), dialAt(1), dialAt(2), dialAt(3), dialAt(4), {95, 45}, {70, -20}})
        controls.push_back(embedded.controlAt(point));
    EXPECT_THAT(controls, ElementsAre(0, kGainControl, 53, 0, 0, 0, 0));
}

TEST_F(EditorBridge, AHighlightShowsAtTheNextIdleOrDrawing)
{
    constexpr os::Pixel kGreen = 0xff00ff00;
    EmbeddedEditor embedded(instance, window.handle());
    advanceTime(10);
    embedded.highlight(kGainControl, true, 2);
    // The request alone paints nothing. The frame appears once time has passed.
    EXPECT_EQ(countPixels(kGreen), 0);
    advanceTime(10);
    // Column 70 of the top row is the middle of the upper edge of Gain's place.
    EXPECT_EQ(window.picture().row(0)[70], kGreen);

    embedded.highlight(kGainControl, false, 2);
    // Top, left, bottom and right of Gain's place. No time passes here, so it is the drawing alone
    // that takes the highlight away.
    const HostRect area{0, 50, 50, 100};
    EXPECT_EQ(instance.call(&PlugInCalls::drawView, &area), kNoError);
    EXPECT_EQ(countPixels(kGreen), 0);
}

TEST_F(EditorBridge, TheHostsWindowFollowsTheEditorsSize)
{
    // Has to be set before the window is made, since open reads it.
    editor.sizeOnOpening = {300, 80};
    int closeRequests = 0;
    const app::EditorWindow shown(instance, [&] { ++closeRequests; });
    EXPECT_EQ(os::windowSize(shown.handle()), editor.sizeOnOpening);

    editor.resize({200, 120});
    EXPECT_EQ(os::windowSize(shown.handle()), (os::Size{200, 120}));
    // The window that holds the editor's frame must follow as well as the outer one.
    EXPECT_EQ(os::windowSize(os::parentWindow(editor.getFrame()->getWindow())), (os::Size{200, 120}));

    int resizeRequests = 0;
    instance.setResizeHandler([&] { ++resizeRequests; });
    // The size is the same as before and asks for nothing. The one extra row in the next call
    // makes the single request.
    editor.resize({200, 120});
    editor.resize({200, 121});
    EXPECT_EQ(resizeRequests, 1);

    os::sendMessage(shown.handle(), {os::MessageType::close});
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(EditorBridge, AnInstanceThatGoesInMidDragReleasesItAndLeavesTheOthersWorking)
{
    ASSERT_EQ(instance.call(&PlugInCalls::createView), kNoError);
    AutomationLog otherLog;
    {
        // The block ends this instance while the button is still down on its Gain dial.
        const Instance other({plugIn.calls, kWithEditor}, kHostRate, otherLog.listener());
        const WindowPort port{window.handle(), {}};
        ASSERT_EQ(other.call(&PlugInCalls::createView), kNoError);
        ASSERT_EQ(other.call(&PlugInCalls::setWindowPort, &port), kNoError);
        window.press(dialAt(1));
    }
    // The changes in between and the order are left open. What counts is that the touch is
    // released although the button was not.
    EXPECT_THAT(otherLog.notices, testing::IsSupersetOf({"touch 2", "release 2"}));
    // This release arrives after the editor that took the press is gone.
    window.release(dialAt(1));

    const EmbeddedEditor embedded(instance, window.handle());
    EXPECT_EQ(embedded.controlAt(dialAt(1)), kGainControl);
}

TEST_F(EditorBridge, AViewThatCannotBeBuiltLeavesNothingDangling)
{
    const WindowPort port{window.handle(), {}};
    EXPECT_EQ(app::editorSize(instance), kEditorSize);
    ASSERT_EQ(instance.call(&PlugInCalls::setWindowPort, &port), kNoError);

    // Takes the place of the real factory, so that building the view fails with an exception,
    // which must reach the host as an error code.
    registerCustomViewKind("NoUIView", []() -> std::unique_ptr<CCustomView> { throw std::bad_alloc(); });
    EXPECT_EQ(instance.call(&PlugInCalls::createView), kErrUnexpected);
    EXPECT_EQ(editor.getFrame(), nullptr);
    // With no view to hear it, the message is answered with 0.
    EXPECT_EQ(editor.onFrameMessage(kFrameMsgSizeChanged, 0), 0);
    EXPECT_EQ(instance.call(&PlugInCalls::setWindowPort, nullptr), kNoError);

    // Puts the real factory back, without which no later view could be built. The same instance
    // must then open as usual.
    registerCustomViewKind("NoUIView", createNoUIView);
    const EmbeddedEditor embedded(instance, window.handle());
    EXPECT_EQ(embedded.controlAt(dialAt(1)), kGainControl);
}

TEST_F(EditorBridge, ACoreWithoutAnEditorShowsAnEmptyWindow)
{
    Instance bare({plugIn.calls, kWithoutEditor}, kHostRate);
    EmbeddedEditor embedded(bare, window.handle());
    // Neither the highlight nor the idle time that follows may count on an editor being there.
    embedded.highlight(kGainControl, true, 0);
    advanceTime(10);
    EXPECT_EQ(app::editorSize(bare), os::Size{});
    EXPECT_EQ(embedded.controlAt({}), 0);
}

} // namespace
} // namespace tonalith::test
