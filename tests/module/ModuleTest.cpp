/*
 * Tests the built module from outside, as a host meets it: what it lists, how long its group
 * lasts, whether it leaves memory, and what becomes of preferences it cannot read. The lifetime
 * tests load it through Exports, which hands out the raw entry points, so that a test can open or
 * close too often or not at all. The others go through PlugInModule. Stored settings outlive a
 * load of the module, so the preferences test has to erase the kept copies after each case.
 */
#include "app/Failure.h"
#include "platform/os/Settings.h"
#include "tests/module/support/Hosting.h"
#include "tests/support/Environment.h"

#include <gmock/gmock.h>

namespace tonalith::test {
namespace {

using app::Instance;
using app::PlugInModule;

/// The module's exports, without the stand-in host's care in using them.
struct Exports {
    // Has to stay the first member, since the initialisers below run in order and look their
    // functions up in it. What they find is good only for as long as this object lives.
    os::Module module{PlugInModule::defaultPath()};
    WinPlugInOpenProc* open = module.find<WinPlugInOpenProc>("WinPlugInOpen");
    WinPlugInCloseProc* close = module.find<WinPlugInCloseProc>("WinPlugInClose");
    GetRoutineDescriptorProc* getCalls = module.find<GetRoutineDescriptorProc>("_PI_GetRoutineDescriptor");
    const PlugInCalls& calls = *getCalls(kCallsVersion);

    bool hasGroup() const
    {
        // The call succeeds only while a group exists, which lets the tests use it as a probe.
        GroupInfo info{};
        return calls.describeGroup(&info) == kNoError;
    }
};

TEST(Module, ListsItsMakerAndSixTypes)
{
    const PlugInModule module;
    const GroupInfo group = module.group();
    EXPECT_STREQ(group.manufacturerNames, "Quorvane\nQVN");
    EXPECT_STREQ(group.productNames, "Quorvane Tonalith\nTonalith");
    EXPECT_EQ(group.manufacturerId, 0x5152564E);

    using Row = std::tuple<std::int32_t, TypeKind, int, std::string, bool>;
    std::vector<Row> rows;
    for (const app::EffectType& type : module.types()) {
        const TypeInfo& info = type.info;
        // The flag is true only for exactly this set of capabilities. ASMN is the one row that is
        // expected to differ.
        rows.emplace_back(info.code, info.kind, channelCountOfFormat(info.outputFormat), info.names,
                          info.capabilities == capabilitySet(7, 8, 29, 39, 48));
        EXPECT_EQ(info.inputFormat, info.outputFormat);
        EXPECT_EQ(info.plugInId, hostCode("TNLH"));
    }
    const char* latencyNames = "Quorvane Tonalith (latency)\nTonalith(l)";
    const std::vector<Row> expected{
        {hostCode("RTMN"), TypeKind::realTime, 1, "Quorvane Tonalith\nTonalith", true},
        {hostCode("RTST"), TypeKind::realTime, 2, "Quorvane Tonalith\nTonalith", true},
        {hostCode("ASMN"), TypeKind::offline, 1, "Quorvane Tonalith Mono\nTonalith Mono", false},
        {hostCode("ASST"), TypeKind::offline, 2, "Quorvane Tonalith Stereo\nTonalith Stereo", true},
        {hostCode("RTM4"), TypeKind::realTime, 1, latencyNames, true},
        {hostCode("RTS4"), TypeKind::realTime, 2, latencyNames, true},
    };
    EXPECT_EQ(rows, expected);
}

TEST(Module, TheLastCloseEndsTheGroupAndWhatTheHostLeftRunning)
{
    const Exports exports;
    EXPECT_EQ(exports.getCalls(kCallsVersion + 1), nullptr);
    ASSERT_EQ(exports.open(), kNoError);
    // Two opens take two closes, so the first close below must leave the group in place.
    ASSERT_EQ(exports.open(), kNoError);

    PlugInCalls::Process* process = nullptr;
    ProcessSetup setup{hostCode("NONE"), kHostRate, 1, {}};
    EXPECT_EQ(exports.calls.createProcess(&setup, &process), kErrNotFound);
    setup.typeCode = hostCode("RTST");
    // Nothing here disposes of the process. Its timer still runs after the first close, and the
    // last close has to end it.
    ASSERT_EQ(exports.calls.createProcess(&setup, &process), kNoError);

    EXPECT_EQ(exports.close(), kNoError);
    EXPECT_TRUE(exports.hasGroup());
    EXPECT_EQ(runningTimers(), 1);

    EXPECT_EQ(exports.close(), kNoError);
    EXPECT_FALSE(exports.hasGroup());
    EXPECT_EQ(runningTimers(), 0);
    EXPECT_EQ(exports.close(), kErrNotFound);
}

// A module that stayed in memory would still have the group that the round before left in it.
TEST(Module, LeavesMemoryWhenUnloaded)
{
    for (int round = 0; round < 2; ++round) {
        const Exports exports;
        ASSERT_FALSE(exports.hasGroup());
        // No close follows, so the group still exists when the round ends and the module is
        // unloaded.
        ASSERT_EQ(exports.module.find<ErrorCode(std::int32_t)>("NewPlugIn")(0), kNoError);

        TypeInfo info{};
        ASSERT_EQ(exports.calls.describeType(0, &info), kNoError);
        // Declared after the exports and so destroyed before them, while the module's code is
        // still loaded.
        Instance instance({exports.calls, info}, kHostRate);
        set(instance, {"Mode=2", "Band1 Gain=3"});
        rendered(instance, noise(1, 64));
        instance.loadState(instance.saveState());
    }
}

/// Where the preferences that could not be read are kept: the first copy, the second, and so on.
std::string keptCopy(int copy)
{
    return copy == 1 ? "globals.unreadable" : "globals.unreadable." + std::to_string(copy);
}

TEST(Module, KeepsPreferencesThatItCannotReadBesideTheDefaults)
{
    const std::string cutShort = R"({"Meter Type":2,"Solo Mode":1,"FFT IR)";
    // A complete object of 9016 bytes, so its length is all that is wrong with it.
    const std::string tooLong = R"({"Meter Type":2)" + std::string(9000, ' ') + "}";
    const std::string huge = cutShort + std::string(3'000'000 - cutShort.size(), ' ');
    const std::string readable = R"({"Meter Type":2})";
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        std::vector<std::string> keptBefore;
    };
    const Case cases[] = {
        {"cut short", cutShort, {}},
        {"too long", tooLong, {}},
        {"far too long", huge, {}},
        {"no object", "[2]", {}},
        {"no object, in a line", "[2]\n", {}},
        {"unreadable again", cutShort, {"{broken"}},
        {"unreadable a third time", huge, {"{broken", "[2]"}},
        {"readable", readable, {"{broken"}},
        {"missing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What each copy should hold afterwards, ending with an empty entry for a copy that must
        // not exist. The case "unreadable a third time" checks four: the two from before, the huge
        // value, and nothing in globals.unreadable.4.
        std::vector<std::optional<std::string>> expected;
        for (std::size_t copy = 0; copy < c.keptBefore.size(); ++copy) {
            os::writeSetting(keptCopy(copy + 1), c.keptBefore[copy]);
            // Read back instead of taken from the string, so that stored bytes are compared with
            // stored bytes.
            expected.push_back(storedSettingBytes(keptCopy(copy + 1)));
        }
        // An empty value counts as none.
        os::writeSetting("globals", c.stored.value_or(""));
        if (c.stored && c.stored != readable)
            expected.push_back(storedSettingBytes("globals"));
        expected.emplace_back();
        {
            const PlugInModule module;
            const Instance instance(module.type(TypeKind::realTime, 2), kHostRate);
        }
        for (std::size_t copy = 0; copy < expected.size(); ++copy) {
            const std::optional<std::string> kept = storedSettingBytes(keptCopy(copy + 1));
            // Sizes are compared first, and the bytes through EXPECT_TRUE, because a failing
            // EXPECT_EQ would print values of up to three million bytes.
            EXPECT_EQ(kept.value_or("").size(), expected[copy].value_or("").size()) << keptCopy(copy + 1);
            EXPECT_TRUE(kept == expected[copy]) << keptCopy(copy + 1) << " kept byte for byte";
            // A copy left here would turn up in the next case, which does not list it in
            // keptBefore.
            eraseSetting(keptCopy(copy + 1));
        }
        // Readable preferences stay as they were. In every other case, the missing ones included,
        // the defaults are stored by now.
        const std::string globals = os::readSetting("globals", 1 << 16).value_or("");
        if (c.stored == readable)
            EXPECT_EQ(globals, readable);
        else
            EXPECT_THAT(globals, testing::StartsWith(R"({"MouseWheel Sensitivity":0,)"));
    }
}

} // namespace
} // namespace tonalith::test
