/*
 * Drives the whole editor as a user would, by clicks and keys in a window, and compares what the
 * parameters, the settings, the views and the picture then hold. Clicks go to the centre of a
 * control found by its tag, while points on the settings panel are counted from its top left
 * corner. Drawing, metering and states loaded on another thread are brought up to date by idle(),
 * so it has to run before they are looked at. The final test needs a core that dies while in use,
 * and builds its own host.
 */
#include "core/JSON.h"
#include "core/SettingsStore.h"
#include "core/StateChunk.h"
#include "editor/equaliser/SetupWindow.h"
#include "editor/equaliser/graph/EQGraph.h"
#include "editor/framework/Pages.h"
#include "platform/gui/COptionMenu.h"
#include "platform/os/Files.h"
#include "tests/editor/equaliser/PlugEdRig.h"
#include "tests/support/Environment.h"

#include <fstream>
#include <thread>

namespace tonalith::test {
namespace {

using os::Point;
using testing::ElementsAre;
using testing::StartsWith;

constexpr Point kCreditsTab{540, 16};
constexpr Point kSaveDefaultButton{182, 230};

/// Lies over everything, so it is drawn whenever anything is.
struct PaintCounter : CView {
    using CView::CView;
    void draw(CDrawContext& /*context*/) override { ++count; }
    int count = 0;
};

class PlugEdTest : public PlugEdRig {
protected:
    std::vector<int> checkedEntries(int tag) const
    {
        const COptionMenu& menu = control<COptionMenu>(tag);
        std::vector<int> checked;
        for (int entry = 0; entry < menu.getNbEntries(); ++entry) {
            if (menu.getEntry(entry)->checked)
                checked.push_back(entry);
        }
        return checked;
    }

    std::string programShown() const { return control<COptionMenu>(kGUIPresetMenu).getCurrent()->title; }

    std::string savedSettings(bool isPreset)
    {
        JSONNode root = createJSONObject();
        editor.saveEditorState(root, isPreset);
        return printJSON(root.children.at(0), JSONLayout::compact);
    }

    Point onPanel(Point point) const
    {
        const CView& panel = control<SetupWindow>(kGUIPrefsChange);
        return inWindow(panel, panel.getViewSize().topLeft()) + point;
    }

    bool showsSetup() const { return control<SetupWindow>(kGUIPrefsChange).getParentView()->isVisible(); }

    bool isSaveLit()
    {
        // The button's pixel is current only after a frame has passed. Pure white at this place
        // means that it is lit.
        idle();
        const Point place = onPanel(kSaveDefaultButton);
        return picture().row(place.y)[place.x] == 0xffffffff;
    }

    void play(float level)
    {
        std::vector<float> left(2048, level);
        std::vector<float> right(2048, level / 2);
        // The same buffers are input and output, so the core works in place. The right channel is
        // 6 dB below the left, which tells the two apart in the readout.
        const std::array channels{left.data(), right.data()};
        core.processReplacing(channels.data(), channels.data(), 2048);
    }
};

TEST_F(PlugEdTest, MenusSetTheModesAndFollowTheHost)
{
    choose(kGUIProcessMode, 3);
    choose(kGUIStereoMode, kStereoModeSide);
    // Solo is a switch that shares the menu with the modes: it turns kSolo on and leaves the mode
    // at kStereoModeSide.
    choose(kGUIStereoMode, kSoloEntry);
    EXPECT_EQ(shown(kMode), 3);
    EXPECT_EQ(shown(kStereoMode), kStereoModeSide);
    EXPECT_EQ(shown(kSolo), 1);
    EXPECT_EQ(editor.getTagValue(kGUIStereoMode), kStereoModeSide);

    set(kMode, 1);
    set(kStereoMode, kStereoModeRight);
    EXPECT_EQ(editor.getTagValue(kGUIProcessMode), 1);
    EXPECT_THAT(checkedEntries(kGUIStereoMode), ElementsAre(kStereoModeRight, kSoloEntry));
    choose(kGUIStereoMode, kSoloEntry);
    EXPECT_THAT(checkedEntries(kGUIStereoMode), ElementsAre(kStereoModeRight));

    set(kABBank, 5);
    EXPECT_EQ(editor.getTagValue(kGUIABMenu), 5);
}

TEST_F(PlugEdTest, ProgramsAreChosenSteppedAndRenamedWithoutTheirNumber)
{
    choose(kGUIPresetMenu, 18);
    // Programs count from 0, so number 18 is shown as 019. The second step forward stays at 19.
    for (const auto& [button, program] :
         {std::pair{kGUIPresetNext, 19}, {kGUIPresetNext, 19}, {kGUIPresetPrev, 18}}) {
        click(placeOf(button));
        EXPECT_EQ(core.getProgram(), program);
    }

    click(placeOf(kGUIPresetMenu), {}, os::MouseButton::right);
    idle();
    // The edit holds the bare name, without its number. The text typed at its end contains the
    // same " - " that divides number and name in the menu, and must survive whole.
    pressKey(os::Key::end);
    type(" - yet");
    pressKey(os::Key::enter);
    EXPECT_EQ(core.getProgramName(), "None - yet");
    EXPECT_EQ(programShown(), "019 - None - yet");
}

TEST_F(PlugEdTest, FlatInvertAndResetTouchOnlyWhatTheyShould)
{
    set(kGain, 2);
    set(kBand2Gain, 5);
    set(kLPFOrder, 48);
    click(placeOf(kBand2Gain), {.shift = true, .control = true});
    EXPECT_NEAR(shown(kBand2Gain), -5, 1e-4);

    click(placeOf(kGUIFlat));
    EXPECT_EQ(shown(kBand2Gain), 0);
    EXPECT_EQ(shown(kLPFOrder), 48);
    core.undo();
    EXPECT_NEAR(shown(kBand2Gain), -5, 1e-4);

    // With Alt, the button also takes kLPFOrder from 48 back to 18, but kGain keeps its 2 dB.
    click(placeOf(kGUIFlat), kWithAlt);
    EXPECT_EQ(shown(kBand2Gain), 0);
    EXPECT_EQ(shown(kLPFOrder), 18);
    EXPECT_NEAR(shown(kGain), 2, 1e-4);
}

TEST_F(PlugEdTest, OnlyParametersCanBeLinkedAndTheirOutlinesOutliveTheWindow)
{
    for (const int tag : {kNoTag, int{kGUIUndo}, int{kGUIEQGraph}}) {
        CControl clicked({}, nullptr, tag);
        EXPECT_FALSE(editor.controlModifierClicked(clicked, kLButton | kControl | kAlt)) << tag;
    }

    click(placeOf(kBand1Q), {.control = true, .alt = true});
    click(placeOf(kBand2Q), {.shift = true, .control = true, .alt = true});
    // The window is opened anew before the outlines are looked at, so they must be restored from
    // links that outlive it. Shift in the second click gives that outline its other colour.
    editor.open(handle());
    for (const auto& [tag, colour] : {std::pair{kBand1Q, 0xff00ff00}, {kBand2Q, 0xffff0000}}) {
        const Point corner = inWindow(control(tag), control(tag).getViewSize().topLeft());
        EXPECT_EQ(picture().row(corner.y)[corner.x], colour);
    }
}

TEST_F(PlugEdTest, ABandsButtonIsItsBypassToTheHost)
{
    const Point button = placeOf(kBand6Type);
    EXPECT_EQ(editor.tagAtPoint(button.x, button.y), kBand6Bypass);
}

TEST_F(PlugEdTest, AStateFromAnotherThreadReachesTheViewsAtTheNextIdle)
{
    const std::string bank = R"({"presets": [{}, {"name": "Vocal", "parameters": {"kBand1Gain": 0.75}}],
        "settings": {"currentPreset": 1, "currentAB": 4, "lastAB": 6, "currentPage": 1, "analyserState": true}})";
    // The thread is joined before the views are read, so the order is certain: the core already
    // holds the new bank while the views still show the old one. They may change only in idle(),
    // on the editor's own thread.
    std::thread([&] {
        core.loadChunk(bank, false);
        prefer("Number format", 1);
    }).join();
    EXPECT_EQ(programShown(), "001 - None");
    EXPECT_EQ(control<CTextEdit>(kBand1Gain).getText(), "0.00 dB");
    EXPECT_FALSE(editor.graph()->isAnalyserOn());

    const auto expectLoaded = [&] {
        idle();
        EXPECT_EQ(programShown(), "002 - Vocal");
        EXPECT_EQ(editor.getTagValue(kGUIABMenu), 4);
        // 0.75 is halfway from the middle of the range to its top, so at a scale of 18 it shows
        // 0.5 * 18 = 9 dB. The preference set on the thread leaves one decimal.
        EXPECT_EQ(control<CTextEdit>(kBand1Gain).getText(), "9.0 dB");
        EXPECT_TRUE(editor.graph()->isAnalyserOn());
        EXPECT_EQ(editor.getFrame()->getHeight(), 472);
    };
    expectLoaded();

    // Once more, with no new layout to bring everything up to date.
    click(placeOf(kGUIAnalyser));
    // Puts the name and the current program out of place, as the click did with the analyser, so
    // that the second load has something to restore.
    core.setProgramName("Other");
    core.setProgram(0);
    std::thread([&] { core.loadChunk(bank, false); }).join();
    expectLoaded();
}

TEST_F(PlugEdTest, SavedSettingsKeepTheirFormAndIgnoreWhatIsOutOfRange)
{
    const auto load = [&](const std::string& members, bool isPreset) {
        editor.loadEditorState(*parseJSON(R"({"Settings": {)" + members + "}}"), isPreset);
    };
    // Names match in either case, and 7.9 is cut to 7. The two loads that follow go just past both
    // ends of the ranges, and leave the 7 and the 2 as they were.
    load(R"("lastAB": 7.9, "CURRENTPAGE": 2, "prePost": 0)", false);
    load(R"("lastAB": 8, "currentPage": 3)", false);
    load(R"("lastAB": -1, "currentPage": -1)", false);
    // A preset neither reads nor writes lastAB. It carries only the page, the analyser and
    // prePost.
    load(R"("lastAB": 3)", true);
    core.setProgram(3);

    EXPECT_EQ(savedSettings(false), R"({"currentAB":0,"currentPreset":3,"lastAB":7,"currentPage":2,)"
                                    R"("analyserState":false,"prePost":true})");
    EXPECT_EQ(savedSettings(true), R"({"currentPage":2,"analyserState":false,"prePost":true})");
}

TEST_F(PlugEdTest, TheMeterReadsEitherSideOfTheEQAndTheClipLightWaitsForAClick)
{
    const CTextEdit& readout = control<CTextEdit>(kGUIMeterReadout);
    set(kGain, -20);
    core.resume();
    play(0.5);
    idle();
    // 0.5 is -6 dB and its half is -12, and kGain lowers both by 20. After the click the meter
    // reads ahead of the gain, and shows them unlowered.
    EXPECT_EQ(readout.getText(), "-26.0        -32.0");
    click(placeOf(kGUIMeterPrePost));
    play(0.5);
    idle();
    EXPECT_EQ(readout.getText(), "-6.0        -12.0");
    EXPECT_EQ(editor.getTagValue(kGUIClip), 0);

    // 20 is over full scale on both sides of the gain: it still leaves the core as 20 * 0.1 = 2.
    play(20);
    idle();
    EXPECT_EQ(editor.getTagValue(kGUIClip), 1);
    click(placeOf(kGUIClip));
    idle();
    EXPECT_EQ(editor.getTagValue(kGUIClip), 0);
}

TEST_F(PlugEdTest, NothingIsRepaintedAtRestAndTheAnalyserThirtyTimesASecond)
{
    PaintCounter& paints = editor.getFrame()->addView(std::make_unique<PaintCounter>(CRect{0, 0, 760, 630}));
    const auto paintsInASecond = [&] {
        // Lets a frame pass for whatever is still waiting to be painted, so that the count covers
        // just the 200 ticks of 5 ms that follow.
        idle();
        paints.count = 0;
        for (int tick = 0; tick < 200; ++tick) {
            advanceTime(5);
            editor.idle();
        }
        return paints.count;
    };
    EXPECT_EQ(paintsInASecond(), 0);
    click(placeOf(kGUIAnalyser));
    // A frame lasts 33.3 ms, which is no multiple of 5. If each were timed from the tick that drew
    // the last, it would stretch to 35 ms and give 28 or 29, so the remainder has to be carried
    // over.
    EXPECT_EQ(paintsInASecond(), 30);

    // The settings page stops the display, but not beyond its own life.
    click(placeOf(kGUISetup));
    EXPECT_EQ(paintsInASecond(), 0);
    editor.open(handle());
    click(placeOf(kGUISetup));
    EXPECT_TRUE(showsSetup());
    click(placeOf<nPageSelect>(kGUISetup));
    EXPECT_FALSE(showsSetup());
}

TEST_F(PlugEdTest, TheSettingsPanelTakesClicksOnItsGridAlone)
{
    click(placeOf(kGUISetup));
    const struct {
        Point place;
        std::string_view preference;
        int expected;
    } clicks[] = {
        {{290, 33}, "MouseWheel Sensitivity", 2},
        {{81, 43}, "MouseWheel Sensitivity", 0},
        {{429, 67}, "Meter Type", 3},
        {{430, 67}, "Meter Type", 3},
        {{80, 90}, "Meter Type", 3},
        {{150, 234}, "Slider Labels", 0},
        {{220, 235}, "Slider Labels", 0},
        {{400, 16}, "A/B Automation", 1},
        {{150, 235}, "A/B Automation", 0},
    };
    // The clicks are one run on the same panel, so one that should miss must leave the value that
    // an earlier one set. x = 429 sets Meter Type to 3, and the next two clicks may not change it.
    for (const auto& [place, preference, expected] : clicks) {
        click(onPanel(place));
        EXPECT_EQ(settingsStore().getPreference(preference), expected) << place.x << ", " << place.y;
    }
}

TEST_F(PlugEdTest, SaveLightsUpOnlyOnceTheDefaultBankIsWritten)
{
    const std::filesystem::path folder = core.getDefaultBankPath().parent_path();
    std::filesystem::create_directories(folder.parent_path());
    // A file in the place of the folder makes the save fail. Its own parent must exist first,
    // since a stream creates no folders.
    std::ofstream(folder) << "in the way";
    set(kGain, 5);
    click(placeOf(kGUISetup));
    click(onPanel(kCreditsTab));

    click(onPanel(kSaveDefaultButton));
    EXPECT_THAT(message(), StartsWith("Could not save \"Default Bank.tlx\": "));
    pressKey(os::Key::escape);
    EXPECT_FALSE(isSaveLit());

    std::filesystem::remove(folder);
    click(onPanel(kSaveDefaultButton));
    EXPECT_TRUE(isSaveLit());
    // A new core starts from the default bank, so its gain proves that the file was written with
    // the present state.
    EXPECT_NEAR(Plug().getParameterNatural(kGain), 5, 1e-3);
}

TEST_F(PlugEdTest, ABankThatCannotBeSavedOrLoadedSaysSoAndChangesNothing)
{
    const std::filesystem::path folder = scratchFolder();
    std::ofstream(folder / "text.tlx") << "{}";
    std::ofstream(folder / "empty.tlx") << R"({"presets": [], "ab": [7]})";
    std::ofstream(folder / "unknown.tlx")
        << R"({"presets": [{"parameters": {"kNothing": 1}}, {"name": "x"}]})";
    std::ofstream(folder / "huge.tlx") << Plug().copyChunk(false);
    // The file begins as a genuine bank and is stretched to one byte over the limit, to be refused
    // for its size and not for its content.
    std::filesystem::resize_file(folder / "huge.tlx", kMaxStateBytes + 1);
    set(kGain, 5);

    const std::string tooLarge = std::make_error_code(std::errc::file_too_large).message();
    struct Case {
        int button;
        const char* name;
        std::string message;
    };
    const Case cases[] = {
        {kGUISave, "missing/bank.tlx", "Could not save \"bank.tlx\": "},
        {kGUILoad, "missing.tlx", "Could not load \"missing.tlx\": "},
        {kGUILoad, "text.tlx", "Could not load \"text.tlx\": Not a Tonalith bank"},
        {kGUILoad, "empty.tlx", "Could not load \"empty.tlx\": Not a Tonalith bank"},
        {kGUILoad, "unknown.tlx", "Could not load \"unknown.tlx\": Not a Tonalith bank"},
        {kGUILoad, "huge.tlx", "Could not load \"huge.tlx\": " + tooLarge},
    };
    for (const Case& c : cases) {
        chooseInFileDialog(folder / c.name);
        click(placeOf(c.button));
        EXPECT_THAT(message(), StartsWith(c.message)) << c.name;
        // Closes the message, so that the next case cannot read this one's text.
        pressKey(os::Key::escape);
    }
    EXPECT_NEAR(shown(kGain), 5, 1e-4);

    // No file was chosen for this dialog beforehand, so it ends as cancelled.
    click(placeOf(kGUISave));
    EXPECT_EQ(message(), "") << "a cancelled dialog is no failure";
    EXPECT_EQ(lastFileDialog()->initialPath, os::expandHome("~/Desktop/Tonalith bank.tlx"));
}

TEST(PlugEdLife, TheHostMayDestroyTheCoreBehindAFileDialog)
{
    /// Has the message loop destroy the core, as soon as one runs.
    struct Host final : os::MessageHandler {
        bool onMessage(const os::Message& message) override
        {
            if (message.type == os::MessageType::close)
                core.reset();
            return false;
        }

        os::WindowClass windowClass{"Host"};
        os::Window window{windowClass, "Host", nullptr, {}, this};
        std::unique_ptr<Plug> core;
    } host;

    int openGestures = 0;
    const auto callback = [&](AEffect&, HostOpcode opcode, int, std::intptr_t, float) {
        if (opcode == audioMasterBeginEdit) {
            ++openGestures;
            // The message is posted, not sent: the core must not die inside its own callback, but
            // later, once the file dialog runs a message loop.
            os::postMessage(host.window.handle(), {.type = os::MessageType::close});
        }
        openGestures -= opcode == audioMasterEndEdit ? 1 : 0;
        return 0;
    };
    TestWindow user;
    host.core = std::make_unique<Plug>(callback, createPlugEd);
    host.core->getEditor()->open(user.handle());

    constexpr Point kSaveButton{618, 408};
    chooseInFileDialog(scratchFolder() / "bank.tlx");
    // The click begins an edit, which posts the message, and then opens the dialog, whose loop
    // destroys the core. What runs after the dialog finds core and editor gone, yet the edit must
    // have ended exactly once for the count to be back at 0.
    user.click(kSaveButton);
    EXPECT_EQ(host.core, nullptr);
    EXPECT_EQ(openGestures, 0);
}

} // namespace
} // namespace tonalith::test
