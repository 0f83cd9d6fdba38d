/*
 * Saves, loads and damages the chunks that carry an instance's state through the host. A chunk is
 * a 56-byte header, which starts with the total size, followed by the state as JSON text. Tests
 * either pass the text through saveState and loadState or build raw records for the chunk calls,
 * then look at the controls, the rendered sound and the automation log. A refused chunk must leave
 * the state as it was, and an accepted one must reach the controls without being reported as
 * automation.
 */
#include "tests/module/support/TypeTest.h"

#include <cstring>

namespace tonalith::test {
namespace {

using app::Instance;

// Case matters in this code: the same letters as "TNLH" are refused as another chunk.
constexpr std::int32_t kChunk = hostCode("TNlh");

// The declared size is a parameter of its own, so that a test can make it disagree with the real
// length. A correct one counts the header as well: the state "{}" makes 58.
std::string recordOf(std::string_view state, std::int32_t declaredSize)
{
    std::string record = std::string(56, '\0').append(state);
    std::memcpy(record.data(), &declaredSize, sizeof declaredSize);
    return record;
}

using Chunks = TypeTest;
INSTANTIATE_TEST_SUITE_P(, Chunks, kAllTypes, nameOfType);

TEST_P(Chunks, CarryTheSettingsAndTheSoundToAnotherInstance)
{
    EXPECT_EQ(instance.info().chunkId, kChunk);
    EXPECT_STREQ(instance.info().chunkName, "Plugin Chunk");
    set(instance, {"Mode=2", "Band3 Gain=9", "HPF Bypass=0", "HPF Frequency=300", "HPF Order=42"});

    Instance other(type, kHostRate);
    other.loadState(instance.saveState());
    EXPECT_EQ(naturalOf(other, "Mode"), 2);
    EXPECT_EQ(naturalOf(other, "HPF Order"), 42);
    EXPECT_EQ(naturalOf(other, "Band3 Gain"), 9);

    const app::AudioBuffer input = noise(instance.channels(), 4096);
    const app::AudioBuffer output = rendered(instance, input);
    // The settings must change the sound clearly, or two instances that both ignored them would
    // pass the next check.
    EXPECT_GT(largestDifference(output, input), 0.05);
    EXPECT_LT(largestDifference(output, rendered(other, input)), 1e-4);
}

TEST_P(Chunks, ThatTheHostSetsIsNotRecordedAsAutomation)
{
    Instance source(type, kHostRate);
    set(source, {"A/B=2", "Mode=2", "Band3 Gain=9"});

    // Only this instance reports to the log. The source has no listener, so setting it up leaves
    // no notices there.
    instance.loadState(source.saveState());
    EXPECT_THAT(log.notices, testing::IsEmpty())
        << "a host that writes automation would record every control";
    EXPECT_EQ(naturalOf(instance, "A/B"), 2);
    EXPECT_EQ(naturalOf(instance, "Mode"), 2);
    EXPECT_EQ(naturalOf(instance, "Band3 Gain"), 9);
}

// Members are destroyed in reverse order, so the instance goes before the log that listens to it
// and the module it came from.
class Chunk : public testing::Test {
protected:
    app::PlugInModule module;
    AutomationLog log;
    Instance instance{module.type(TypeKind::realTime, 2), kHostRate, log.listener()};
};

TEST_F(Chunk, IsWrittenAsItWasMeasured)
{
    const std::string state = instance.saveState();
    std::int32_t size = 0;
    // Measuring also fixes what the next getChunk writes. The controls set below come too late for
    // that record, which must still hold the state saved above.
    ASSERT_EQ(instance.call(&PlugInCalls::getChunkSize, kChunk, &size), kNoError);
    set(instance, {"Gain=1.234", "Band1 Q=5.678", "Band2 Frequency=910"});

    // One byte more than measured, all filled with '#', shows which bytes the call writes.
    std::string record(size + 1, '#');
    ASSERT_EQ(instance.call(&PlugInCalls::getChunk, kChunk, record.data(), size), kNoError);
    // Only the size in bytes 0 to 3 and the state from byte 56 on are written. Bytes 4 to 55 and
    // the one past the end keep their '#'.
    EXPECT_EQ(record, recordOf(state, size).replace(4, 52, 52, '#') + "#");

    // The state has grown since, and no longer fits.
    EXPECT_EQ(instance.call(&PlugInCalls::getChunk, kChunk, record.data(), size), -7401);
    EXPECT_EQ(record.back(), '#');
}

TEST_F(Chunk, ThatIsRefusedSaysSoAndChangesNothing)
{
    const std::string bank = bankWith(R"("kGain": 1)");
    const auto size = static_cast<std::int32_t>(56 + bank.size());
    const auto whole = [](std::string_view state) {
        return recordOf(state, static_cast<std::int32_t>(56 + state.size()));
    };
    struct Case {
        const char* what;
        std::int32_t id;
        std::string record;
        ErrorCode answer;
    };
    // The first cases break the size, the next ones have a correct size but nothing usable in the
    // state. One known parameter in any slot is enough to be accepted, and bytes beyond the
    // declared size are ignored. The accepted cases must stay last, because they change the state
    // that the refused ones are compared with.
    const Case cases[] = {
        {"half a header", kChunk, recordOf("", 28).substr(0, 28), -7401},
        {"a size inside the header", kChunk, recordOf(bank, 55), -7401},
        {"a negative size", kChunk, recordOf(bank, -1), -7401},
        {"a size beyond the record", kChunk, recordOf(bank, size + 1), -7401},
        {"a size that cuts the state short", kChunk, recordOf(bank, size - 1), -7401},
        {"no state", kChunk, recordOf("", 56), -7401},
        {"no bank", kChunk, recordOf("{}", 58), -7401},
        {"no program", kChunk, whole(R"({"presets":[]})"), -7401},
        {"no slot", kChunk, whole(R"({"ab":[]})"), -7401},
        {"programs that are no objects", kChunk, whole(R"({"presets":[1,2,3]})"), -7401},
        {"an empty program", kChunk, whole(R"({"presets":[{}]})"), -7401},
        {"no known parameter", kChunk, whole(R"({"presets":[{"parameters":{"kNothing":1}}]})"), -7401},
        {"parameters that are no object", kChunk, whole(R"({"presets":[{"parameters":[]}]})"), -7401},
        {"a name alone", kChunk, whole(R"({"presets":[{"name":"x"}]})"), -7401},
        {"another chunk", hostCode("TNLH"), recordOf(bank, size), -7304},
        {"nothing wrong", kChunk, recordOf(bank + "ignored", size), kNoError},
        {"one parameter in a later slot", kChunk,
         whole(R"({"presets":[{}],"ab":[{"parameters":{"kNothing":1}},{"parameters":{"kGain":0.5}}]})"),
         kNoError},
    };
    // Slots that differ from the program show a bank that fills them with it.
    set(instance, {"A/B=1", "Gain=3", "A/B=0"});
    const std::string before = instance.saveState();
    for (const Case& c : cases) {
        const auto length = static_cast<std::int32_t>(c.record.size());
        EXPECT_EQ(instance.call(&PlugInCalls::setChunk, c.id, c.record.data(), length), c.answer) << c.what;
        // The state must be unchanged after a refusal and must differ after a success, so an
        // accepted chunk that had no effect fails as well.
        EXPECT_EQ(instance.saveState() == before, c.answer != kNoError) << c.what;
    }
}

TEST_F(Chunk, ThatNamesNoSlotKeepsItsSlotsWhenSavedAgain)
{
    // The program is heard, and the slots keep their own values until they are recalled.
    instance.loadState(R"({"presets": [{"parameters": {"kGain": 0.5}}], "has48": "yes",
                           "ab": [{"parameters": {"kGain": 0.25}}, {"parameters": {"kGain": 0.75}}]})");
    // The bank is saved once by the first instance before this one loads it, so the slots must
    // survive being written out again.
    Instance other(module.type(TypeKind::realTime, 2), kHostRate);
    other.loadState(instance.saveState());
    // Gain runs from -36 to 36 dB, so a stored 0.5 is -36 + 0.5 * 72 = 0 dB. In the same way the
    // slots' 0.25 and 0.75 are -18 and 18 dB.
    EXPECT_EQ(naturalOf(other, "Gain"), 0);

    set(other, {"A/B=1"});
    EXPECT_EQ(naturalOf(other, "Gain"), 18);
    set(other, {"A/B=0"});
    EXPECT_EQ(naturalOf(other, "Gain"), -18);
}

// The host keeps no bypass of its own in a session, so a loaded state brings its own to the host's switch.
// The host hears of it as of every other control that a chunk sets: not as automation.
TEST_F(Chunk, BringsItsBypassToTheHostsSwitch)
{
    const app::AudioBuffer input = noise(instance.channels(), 1024);
    // The bank holds the opposite of the host's switch in both rounds, so a load that left the
    // switch alone would fail.
    for (const auto& [hostBypass, bankBypass] : {std::pair{1, 0}, {0, 1}}) {
        SCOPED_TRACE(testing::Message() << "the host's bypass at " << hostBypass);
        set(instance, {"Bypass=" + std::to_string(hostBypass)});
        log.notices.clear();
        instance.loadState(bankWith(R"("kGain": 1, "kBypass": )" + std::to_string(bankBypass)));
        EXPECT_EQ(naturalOf(instance, "Bypass"), bankBypass);
        EXPECT_THAT(log.notices, testing::IsEmpty());
        // A kGain of 1 is 36 dB, so the output is far from the input unless the bypass is on.
        EXPECT_EQ(largestDifference(rendered(instance, input), input) > 0.1, bankBypass == 0);
    }
}

TEST(LoadedChunk, ShowsItsSlotInTheControlsThoughRecallsAreNotAutomated)
{
    prefer(R"("A/B Automation": 0)");
    const app::PlugInModule module;
    Instance instance(module.type(TypeKind::realTime, 2), kHostRate);
    // The first slot is empty and currentAB selects the second, so the controls must show values
    // that only that slot holds.
    instance.loadState(R"({"ab": [{}, {"parameters": {"kGain": 1, "kStereoMode": 0.6}}], "has48": "yes",
                           "settings": {"currentAB": 1}})");
    EXPECT_EQ(naturalOf(instance, "A/B"), 1);
    EXPECT_EQ(naturalOf(instance, "Gain"), 36);
    EXPECT_EQ(naturalOf(instance, "StereoMode"), 3);

    set(instance, {"Bypass=1", "A/B=0"});
    // The empty slot gives the gain's default of 0 dB, and the bypass that was switched on in the
    // other slot does not follow.
    EXPECT_EQ(naturalOf(instance, "Gain"), 0) << "the controls follow a recall as well";
    EXPECT_EQ(naturalOf(instance, "Bypass"), 0) << "the host's switch among them";
}

} // namespace
} // namespace tonalith::test
