#include "tests/module/support/Hosting.h"
#include "app/EmbeddedEditor.h"
#include "tests/module/support/SettingsPanel.h"
#include "tests/support/Environment.h"
#include "tests/support/TestWindow.h"
#include "tests/support/windows/Imports.h"
#include "tests/support/windows/World.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <bit>

namespace tonalith::test {
namespace {

using os::Point;
using testing::IsEmpty;

// Places in the full layout.
constexpr Point kProcessMenu{540, 12};
constexpr Point kBand1GainKnob{207, 388};
constexpr Point kBand1GainText{207, 415};
constexpr Point kOutputTrack{596, 99};
constexpr Point kUndoButton{697, 408};

/// An instance whose editor is open, and a user at it.
struct Session : TestWindow {
    explicit Session(const app::EffectType& type) : instance(type, kHostRate) { advanceTime(50); }
    explicit Session(const app::PlugInModule& module) : Session(module.type(TypeKind::realTime, 2)) {}

    /// The frame lies in the bridge's window, and that in the host's.
    HWND frame() const { return GetWindow(GetWindow(reinterpret_cast<HWND>(handle()), GW_CHILD), GW_CHILD); }
    void activateFrame() const { SendMessageW(frame(), WM_ACTIVATE, WA_ACTIVE, 0); }
    double gain() const { return naturalOf(instance, "Band1 Gain"); }

    app::Instance instance;
    app::EmbeddedEditor editor{instance, handle()};
};

TEST(Dll, KeepsAPreferenceInTheRegistryAndReadsItAtTheNextLoad)
{
    {
        const app::PlugInModule module;
        Session user(module);
        choosePreference(user, user.instance, kFirLengthRow, 0);
    }
    char text[4096] = {};
    DWORD size = sizeof text;
    ASSERT_EQ(RegGetValueA(HKEY_CURRENT_USER, "SOFTWARE\\Quorvane\\Tonalith", "globals", RRF_RT_REG_SZ,
                           nullptr, text, &size),
              ERROR_SUCCESS);
    EXPECT_THAT(text, testing::ContainsRegex(R"("FFT IR Len":\s*0)"));

    const app::PlugInModule module;
    app::Instance instance(module.type(TypeKind::offline, 2), kHostRate);
    set(instance, {"Mode=4"});
    instance.prepareOfflinePass();
    EXPECT_EQ(instance.latency(), 1024);
}

TEST(Dll, TheHookTakesTheWheelToTheEditorUnderThePointer)
{
    const app::PlugInModule module;
    Session first(module);
    Session second(module);
    first.activateFrame();

    // While the host holds the mouse, the system itself would give it every turn.
    TestWindow host;
    os::setMouseCapture(host.handle());
    first.turnWheel(kBand1GainKnob, 2);
    second.turnWheel(kBand1GainKnob, -1);
    EXPECT_NEAR(first.gain(), 2.88, 0.01);
    EXPECT_NEAR(second.gain(), -1.44, 0.01);
    EXPECT_THAT(host.received(os::MessageType::mouseWheel), IsEmpty());

    SendMessageW(second.frame(), WM_ACTIVATE, WA_INACTIVE, 0);
    first.turnWheel(kBand1GainKnob, 1);
    EXPECT_NEAR(first.gain(), 2.88, 0.01);
    EXPECT_EQ(host.received(os::MessageType::mouseWheel).size(), 1U);
}

TEST(Dll, APressWithBothHostKeysGoesToTheHostsWindow)
{
    const app::PlugInModule module;
    Session user(module);
    user.drag(kBand1GainKnob, kBand1GainKnob - Point{0, 40}, kWithHostKeys);
    EXPECT_NEAR(user.gain(), 0, 0.001);

    const std::vector<os::Message> presses = user.received(os::MessageType::mouseDown);
    ASSERT_EQ(presses.size(), 1U);
    EXPECT_EQ(user.editor.controlAt(presses[0].position), user.instance.findControl("Band1 Gain"));
}

TEST(Dll, AClickMayStrayAsFarAsTheSystemCountsADoubleClick)
{
    // This user has widened the system's rectangle for a double click, in one direction or the other. The
    // first press fetches the output's handle, and the hand strays that way before it lets go: still a click,
    // which the second press makes a double click. That puts the output back to 0 dB in one step. The second
    // press comes back to where the first came down, so that the system's own rectangle, which the test
    // leaves alone, counts it too.
    struct Case {
        os::Size area;
        Point stray;
    };
    for (const auto& [area, stray] : {Case{{12, 4}, {5, 0}}, {{4, 12}, {0, 5}}}) {
        setDoubleClickArea(area.width, area.height);
        const app::PlugInModule module;
        Session user(module);
        set(user.instance, {"Gain=3"});
        const auto gainIs = [&](double expected, std::string_view after) {
            EXPECT_NEAR(naturalOf(user.instance, "Gain"), expected, 0.01)
                << after << ", the hand strayed by (" << stray.x << ", " << stray.y << ") in a rectangle of "
                << area.width << " by " << area.height;
        };

        user.press(kOutputTrack);
        user.release(kOutputTrack + stray);
        user.clickAgain(kOutputTrack);
        gainIs(0, "a double click");
        user.click(kUndoButton);
        gainIs(3, "Undo after the double click");
    }
}

/// Notes what a function of the system's answers, to this program or to a module that is loaded afterwards.
template <int kId, typename Function>
struct Answers;

template <int kId, typename Result, typename... Arguments>
struct Answers<kId, Result WINAPI(Arguments...)> {
    static inline Result(WINAPI* system)(Arguments...) = nullptr;
    static inline std::vector<Result> given;

    static Result WINAPI call(Arguments... arguments) { return given.emplace_back(system(arguments...)); }

    Answers(const wchar_t* library, const char* name) : library_(library), name_(name)
    {
        given.clear();
        system = redirect(library, name, call);
    }

    ~Answers() { redirect(library_, name_, system); }

    template <typename Predicate>
    void expectNoneLeft(Predicate isLeft) const
    {
        EXPECT_FALSE(given.empty()) << name_ << " was never called";
        EXPECT_EQ(std::count_if(given.begin(), given.end(), isLeft), 0) << "left behind by " << name_;
    }

private:
    const wchar_t* library_;
    const char* name_;
};

TEST(Dll, LeavesNothingBehindWhenUnloaded)
{
    for (int round = 0; round < 3; ++round) {
        const Answers<0, decltype(SetWindowsHookExW)> hooks(L"user32", "SetWindowsHookExW");
        const Answers<1, decltype(RegisterClassW)> classes(L"user32", "RegisterClassW");
        const Answers<2, decltype(GetDC)> borrowedContexts(L"user32", "GetDC");
        const Answers<3, decltype(CreateCompatibleDC)> contexts(L"gdi32", "CreateCompatibleDC");
        const Answers<4, decltype(CreateDIBSection)> bitmaps(L"gdi32", "CreateDIBSection");
        const Answers<5, decltype(CreateFontW)> fonts(L"gdi32", "CreateFontW");
        HMODULE dll = nullptr;
        {
            // The editors close with a menu and a text entry open, and the hook in place.
            const app::PlugInModule module;
            dll = GetModuleHandleW(L"Tonalith.dll");
            Session first(module);
            Session second(module);
            first.doubleClick(kBand1GainText);
            second.click(kProcessMenu);
            advanceTime(50);
            first.activateFrame();
        }
        ASSERT_EQ(GetModuleHandleW(L"Tonalith.dll"), nullptr);
        EXPECT_EQ(runningTimers(), 0);
        hooks.expectNoneLeft(UnhookWindowsHookEx);
        classes.expectNoneLeft([dll](ATOM name) { return UnregisterClassA(MAKEINTRESOURCEA(name), dll); });
        borrowedContexts.expectNoneLeft(WindowFromDC);
        contexts.expectNoneLeft(GetObjectType);
        bitmaps.expectNoneLeft(GetObjectType);
        fonts.expectNoneLeft(GetObjectType);
    }
}

/// Calls a routine of up to four words, with the stack `offset` bytes short of a multiple of 16.
[[gnu::noinline]] ErrorCode callMisaligned(std::uintptr_t routine, const std::array<std::uintptr_t, 4>& words,
                                           int offset)
{
    asm volatile("mov %%esp, %%edi; and $-16, %%esp; sub %%ecx, %%esp;"
                 "push 12(%%esi); push 8(%%esi); push 4(%%esi); push (%%esi);"
                 "call *%%eax; mov %%edi, %%esp"
                 : "+a"(routine), "+c"(offset)
                 : "S"(words.data())
                 : "edx", "edi", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "cc",
                   "memory");
    return static_cast<ErrorCode>(routine);
}

/// The module's table, with the calls that compute or draw made as by a host that aligns to four bytes.
struct MisalignedCalls : PlugInCalls {
    static inline PlugInCalls straight;
    static inline int offset;

    MisalignedCalls(const PlugInCalls& calls, int bytes) : PlugInCalls(calls)
    {
        straight = calls;
        offset = bytes;
        misalign<&PlugInCalls::createProcess, &PlugInCalls::setControlValue, &PlugInCalls::getChunk,
                 &PlugInCalls::setChunk, &PlugInCalls::prepareOfflinePass, &PlugInCalls::renderOffline,
                 &PlugInCalls::setWindowPort, &PlugInCalls::idle>();
    }

    template <auto... kRoutines>
    void misalign()
    {
        ((this->*kRoutines = call<kRoutines>), ...);
    }

    template <auto kRoutine, typename... Arguments>
    static ErrorCode call(Arguments... arguments)
    {
        return callMisaligned(std::bit_cast<std::uintptr_t>(straight.*kRoutine),
                              {std::bit_cast<std::uintptr_t>(arguments)...}, offset);
    }
};

TEST(Dll, WorksWhateverTheAlignmentOfTheHostsStack)
{
    const app::PlugInModule module;
    const app::EffectType type = module.type(TypeKind::offline, 2);
    const auto renderEveryMode = [&](int offset) {
        const MisalignedCalls calls(type.calls, offset);
        Session user({calls, type.info});
        std::vector<app::AudioBuffer> results;
        for (const char* mode : {"Mode=0", "Mode=1", "Mode=2", "Mode=3", "Mode=4"}) {
            set(user.instance, {mode, "HPF Bypass=0", "Band3 Gain=6"});
            user.instance.loadState(user.instance.saveState());
            user.instance.prepareOfflinePass();
            results.push_back(rendered(user.instance, noise(2, 5000)));
        }
        return results;
    };
    const std::vector<app::AudioBuffer> aligned = renderEveryMode(0);
    for (const int offset : {4, 8, 12})
        EXPECT_TRUE(renderEveryMode(offset) == aligned) << offset;
}

} // namespace
} // namespace tonalith::test
