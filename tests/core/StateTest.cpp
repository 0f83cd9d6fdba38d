/*
 * Checks how the whole state is saved and loaded: JSON text with programs, A/B slots and settings,
 * usually packed by zlib behind "ZIP ". States go from one core to another and are compared value
 * by value or byte by byte, while handwritten JSON covers older, odd and damaged input. The flag
 * given to the chunk calls chooses between the whole bank (false) and a single program (true). The
 * last test covers the bank that a new Plug loads by itself.
 */
#include "tests/core/CoreRig.h"

#include "core/StateChunk.h"
#include "platform/os/Files.h"
#include "platform/os/Settings.h"
#include "tests/support/Environment.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <cmath>
#include <random>

namespace tonalith::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Builds the packed form independently of the core, so that the tests can compare with it or feed
// it in.
std::string zipped(std::string text)
{
    // The closing zero byte is part of the compressed data.
    text += '\0';
    // compressBound gives the largest size possible. compress2 then puts the real length into
    // size, and the rest of the buffer is cut off below.
    uLongf size = compressBound(text.size());
    std::string stream(size, 0);
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
              text.size(), 9);
    return "ZIP " + stream.substr(0, size);
}

std::vector<float> parametersOf(const Plug& core)
{
    std::vector<float> values(kNumParams);
    for (int index = 0; index < kNumParams; ++index)
        values[index] = core.getParameter(index);
    return values;
}

/// Gives every program and slot values of its own, and ends in program 5 and slot C.
void fillWithWork(Plug& core)
{
    // The fixed seed makes each run, and each core filled this way, get the same values.
    std::minstd_rand random(7);
    // With 20 programs and 8 slots, 26 steps reach them all. Step 25 ends in program 25 % 20 = 5
    // and slot 26 % 8 = 2, which is C.
    for (int step = 0; step <= 25; ++step) {
        core.setProgram(step % kNumPrograms);
        core.setProgramName("Take \"" + std::to_string(step) + '"');
        // The recall has to come before the values are set, because it overwrites the program with
        // what the slot holds.
        core.recallABSlot((step + 1) % kNumABSlots);
        // Stops short of kABBank, since setting that would recall another slot in the middle of
        // the work.
        for (int index = kMusicality; index < kABBank; ++index)
            core.setParameter(index, static_cast<float>(random() % 100'000) / 99'999);
    }
}

// Leaves the core in the last slot it visited, so it must come after any other check of the
// selection or of the current values.
std::vector<float> gainsOfSlots(Plug& core, int count)
{
    std::vector<float> gains;
    for (int slot = 0; slot < count; ++slot) {
        core.recallABSlot(slot);
        gains.push_back(core.getParameter(kGain));
    }
    return gains;
}

TEST(State, LoadsIntoANewCoreAndIsSavedAgainByteForByte)
{
    CoreRig withEditor;
    Plug withoutEditor;
    // A source with an editor and one without are each loaded into a target of either kind.
    for (Plug* source : {&withEditor.core, &withoutEditor}) {
        fillWithWork(*source);
        // A view, not a copy. It is read again for the second target after copyChunk has run on
        // the source, so that call must leave these bytes alone.
        const std::span saved = source->getChunk(false);

        CoreRig hosted;
        Plug bare;
        for (Plug* target : {&hosted.core, &bare}) {
            EXPECT_EQ(target->setChunk(saved, false), std::ssize(saved));
            EXPECT_EQ(target->getProgram(), 5);
            EXPECT_EQ(target->getCurrentABSlot(), 2);
            EXPECT_THAT(parametersOf(*target),
                        testing::Pointwise(testing::FloatNear(1e-6f), parametersOf(*source)));
            // The text keeps six decimals, so values may shift a little on loading, but saving
            // them again must give the same text.
            EXPECT_EQ(target->copyChunk(false), source->copyChunk(false));
        }
        EXPECT_THAT(hosted.hostCalls, testing::Contains(HostCall{audioMasterAutomate, kABBank, 2 / 7.0f}));
        EXPECT_THAT(hosted.editor->programs, ElementsAre(5));
        EXPECT_EQ(hosted.editor->loadCalls, 1);
    }
}

TEST(State, AValueAtTheEdgeOfAStepStaysOnItsSide)
{
    Plug source;
    Plug target;
    // Stepped parameters, where the rounding to six decimals could carry a value across the border
    // into the next step.
    for (const int index : {kSolo, kBand2Type, kMode, kHPFOrder}) {
        const ParameterRecord& record = kParameterDefinitions[index];
        for (float low = 0; record.toNatural(low) < record.max;) {
            // Closes in on the two neighbouring floats between which the next step begins.
            float high = 1;
            // low stays in the current step and high beyond it, and each round halves the gap. It
            // ends when no float lies between them, so low is the last value of one step and high
            // the first of the next.
            while (std::nextafter(low, high) < high) {
                const float middle = (low + high) / 2;
                (record.toNatural(middle) == record.toNatural(low) ? low : high) = middle;
            }
            for (const float value : {low, high}) {
                source.setParameter(index, value);
                ASSERT_TRUE(target.loadChunk(source.copyChunk(true), true));
                EXPECT_EQ(target.getParameterNatural(index), record.toNatural(value))
                    << index << " " << value;
                // Rounding alone costs half a unit of the sixth decimal. Keeping to the right side
                // of a border may cost up to a whole one, hence slightly more than 1e-6.
                EXPECT_NEAR(target.getParameter(index), value, 1.1e-6);
            }
            low = high;
        }
    }
}

TEST(State, IsTheFormattedTextCompressedAsZlibDoesIt)
{
    CoreRig rig;
    fillWithWork(rig.core);
    const std::string packed = rig.core.copyChunk(false);
    // At level 0 the chunk is the bare text with its closing zero byte, without "ZIP ". The zero
    // is taken off because zipped() adds its own.
    rig.core.setCompressionLevel(0);
    const std::string plain = rig.core.copyChunk(false);
    const std::string text = plain.substr(0, plain.size() - 1);

    EXPECT_EQ(plain.back(), '\0');
    EXPECT_EQ(packed, zipped(text));
    EXPECT_THAT(text, testing::StartsWith("{\n\t\"presets\":\t[{\n\t\t\t\"parameters\":\t{"
                                          "\n\t\t\t\t\"kBypass\":\t0,\n\t\t\t\t\"kGain\":\t0.500000,\n"));
    // Program 19 is the last one, so its name comes right before the slots. The records of the
    // slots carry no name, as the next check shows.
    EXPECT_THAT(
        text,
        HasSubstr("\"kSolo\":\t0\n\t\t\t},\n\t\t\t\"name\":\t\"Take \\\"19\\\"\"\n\t\t}],\n\t\"ab\":\t[{\n"));
    EXPECT_THAT(text, HasSubstr("\"kSolo\":\t0\n\t\t\t}\n\t\t}],\n\t\"settings\":\t{\n"));
    EXPECT_THAT(text, testing::EndsWith("\t},\n\t\"has48\":\t\"yes\"\n}"));
}

TEST(State, TheProgramFormCarriesOneProgramIntoTheCurrentOne)
{
    Plug source;
    source.setProgramName("Air");
    source.setParameter(kGain, 0.25f);
    Plug target;
    target.setProgram(4);

    // A whole bank is refused where a single program is asked for.
    EXPECT_FALSE(target.loadChunk(source.copyChunk(false), true));
    EXPECT_TRUE(target.loadChunk(source.copyChunk(true), true));
    EXPECT_EQ(target.getParameter(kGain), 0.25f);
    // The program lands in the target's current place, 4, and program 0 keeps its name.
    EXPECT_EQ(target.getProgramNameIndexed(0, 4), "Air");
    EXPECT_EQ(target.getProgramNameIndexed(0, 0), "None");
}

TEST(State, AnOlderStatesFilterOrdersAreScaled)
{
    const std::string record = R"([{"parameters":{"kHPF2Order":1,"kHPFOrder":0.5,"kLPFOrder":1,"kGain":1}}])";
    // Slots alone do not change what is heard, so slot A has to be named as current for its values
    // to show up.
    const std::string slotA = R"(,"settings":{"currentAB":0})";
    // Without the "has48" member the orders are multiplied by 0.75: 1 becomes 0.75 and 0.5 becomes
    // 0.375, while kGain stays 1. The last case shows that the member's presence decides, whatever
    // its case or value.
    const std::pair<std::string, float> cases[] = {{"{\"presets\":" + record + "}", 0.75f},
                                                   {"{\"ab\":" + record + slotA + "}", 0.75f},
                                                   {"{\"presets\":" + record + ",\"HAS48\":0}", 1}};
    for (const auto& [text, scale] : cases) {
        Plug core;
        ASSERT_TRUE(core.loadChunk(zipped(text), false));
        EXPECT_EQ(core.getParameter(kHPF2Order), scale);
        EXPECT_EQ(core.getParameter(kHPFOrder), scale / 2);
        EXPECT_EQ(core.getParameter(kLPFOrder), scale);
        EXPECT_EQ(core.getParameter(kGain), 1);
    }
}

TEST(State, OddMembersAreSkippedOrLimited)
{
    std::string surplus;
    // Together with the records below there are more than the 20 programs that fit, and the
    // surplus is dropped.
    for (int i = 0; i < 30; ++i)
        surplus += R"(,{"name":"More"})";
    Plug core;
    std::vector<float> expected = parametersOf(core);

    ASSERT_TRUE(core.loadChunk(R"({"PRESETS":[
        {"name":7,"Parameters":{"kSolo":9,"kGain":-9,"kBand1Gain":1e39,"kBand2Gain":0e999,"kScale":"x",
                                "kband3gain":1,"kNumParams":1,"kNumPrograms":1,"kGUIVU":1,"kABBank":1}},
        {"NAME":"123456789012345678901234567890","parameters":[1,1]}, 7)" +
                                   surplus + R"(],
        "ab":{"a":1}, "settings":{"currentPreset":1e39,"currentAB":-1}})",
                               false));
    // 9 is limited to 1, -9 to 0, and a text counts as 0. The numbers 1e39 and 0e999 leave their
    // gains alone, as do names in the wrong case and names that are no stored parameter.
    expected[kSolo] = 1;
    expected[kGain] = expected[kScale] = 0;
    EXPECT_EQ(parametersOf(core), expected);
    EXPECT_EQ(core.getProgramName(), "None");
    EXPECT_EQ(core.getProgramNameIndexed(0, 1), "12345678901234567890123");
    EXPECT_EQ(core.getProgramNameIndexed(0, 19), "More");
}

TEST(State, ProgramsSlotsAndSelectionCombineWithoutLosingValues)
{
    const std::string presets = R"("presets":[{"parameters":{"kGain":0.1}},{"parameters":{"kGain":0.2}}])";
    const std::string ab = R"("ab":[{"parameters":{"kGain":0.3}},{"parameters":{"kGain":0.4}}])";
    struct Case {
        std::string members;
        float heard;
        std::vector<float> slots;
    };
    // Programs alone fill each slot with the selected program. With both, the current slot is
    // heard if the state names and contains it (0.4), otherwise the program is (0.2), and that
    // slot takes its value. A slot that is not in the state gets the default 0.5, and slots alone
    // leave the 0.9 set beforehand.
    const Case cases[] = {
        {presets, 0.1f, {0.1f, 0.1f, 0.1f}},
        {presets + R"(,"settings":{"currentPreset":1,"currentAB":2})", 0.2f, {0.2f, 0.2f, 0.2f}},
        {presets + "," + ab, 0.1f, {0.3f, 0.4f, 0.5f}},
        {presets + "," + ab + R"(,"settings":{"currentPreset":1,"currentAB":1})", 0.4f, {0.3f, 0.4f, 0.5f}},
        {presets + "," + ab + R"(,"settings":{"currentPreset":1,"currentAB":2})", 0.2f, {0.3f, 0.4f, 0.2f}},
        {ab, 0.9f, {0.3f, 0.4f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        CoreRig rig;
        rig.core.setParameter(kGain, 0.9f);
        ASSERT_TRUE(rig.core.loadChunk("{" + c.members + "}", false));
        EXPECT_EQ(rig.core.getParameter(kGain), c.heard);

        Plug next;
        ASSERT_TRUE(next.loadChunk(rig.core.copyChunk(false), false));
        EXPECT_EQ(next.getParameter(kGain), c.heard);
        // The copy is checked first, since reading the slots moves the core to another one.
        EXPECT_EQ(gainsOfSlots(next, 3), c.slots) << "saved again";
        EXPECT_EQ(gainsOfSlots(rig.core, 3), c.slots);
    }
}

TEST(State, ARefusedChunkChangesNothing)
{
    const std::string bank = R"({"presets":[{"name":"Loaded","parameters":{"kGain":0.5}}]})";
    const std::string good = zipped(bank);
    std::string badChecksum = good;
    // The last four bytes of a zlib stream are its checksum, so one flipped bit there spoils the
    // checksum and leaves the data intact.
    badChecksum.back() ^= 1;
    const std::string refused[] = {"",
                                   "{}",
                                   "7",
                                   R"(["presets"])",
                                   R"({"presets":7,"ab":{}})",
                                   bank.substr(0, bank.size() - 1),
                                   "ZIP ",
                                   "ZIP " + bank,
                                   badChecksum,
                                   good.substr(0, good.size() / 2),
                                   zipped(bank + std::string(kMaxStateBytes, ' '))};

    CoreRig rig;
    fillWithWork(rig.core);
    const std::string before = rig.core.copyChunk(false);
    rig.forgetCalls();
    for (const std::string& chunk : refused) {
        // setChunk answers the number of bytes taken, so 0 means refused. The state, the host and
        // the editor must all be as before.
        EXPECT_EQ(rig.core.setChunk(std::as_bytes(std::span(chunk)), false), 0) << chunk.substr(0, 40);
        EXPECT_EQ(rig.core.copyChunk(false), before);
    }
    EXPECT_THAT(rig.hostCalls, IsEmpty());
    EXPECT_EQ(rig.editor->loadCalls, 0);

    // A missing checksum is tolerated because the data before it is complete, unlike a wrong one.
    EXPECT_TRUE(rig.core.loadChunk(good.substr(0, good.size() - 4), false)) << "only the checksum is missing";
}

TEST(DefaultBank, TheUsersComesBeforeTheFactorys)
{
    // replaceFile answers something true on failure. A failed assertion leaves only this lambda,
    // and the test goes on.
    const auto save = [](const std::filesystem::path& file, const std::string& name) {
        std::filesystem::create_directories(file.parent_path());
        ASSERT_FALSE(os::replaceFile(
            file, zipped(R"({"presets":[{"parameters":{"kGain":0.5},"name":")" + name + "\"}]}")));
    };
    const std::filesystem::path folder = os::defaultBankFolder("Quorvane", "Tonalith");
    EXPECT_EQ(Plug().getDefaultBankPath(), folder / "Default Bank.tlx");

    save(folder / "Factory Bank.tlx", "Factory");
    // The bank is read while a Plug is built, so each check needs a new one.
    EXPECT_EQ(Plug().getProgramName(), "Factory");
    save(folder / "Default Bank.tlx", "Mine");
    EXPECT_EQ(Plug().getProgramName(), "Mine");
    // A damaged bank of the user's does not bring back the factory's: the names stay at "None".
    ASSERT_FALSE(os::replaceFile(folder / "Default Bank.tlx", "damaged"));
    EXPECT_EQ(Plug().getProgramName(), "None");

    save(scratchFolder() / "Default Bank.tlx", "Elsewhere");
    // This setting moves the search to another folder, whose bank then comes before the damaged
    // one.
    os::writeSetting("Path", os::toUtf8(scratchFolder()));
    EXPECT_EQ(Plug().getProgramName(), "Elsewhere");
}

} // namespace
} // namespace tonalith::test
