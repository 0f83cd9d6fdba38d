/*
 * Checks how preferences are described, read, replaced by defaults and stored as one JSON text
 * under the setting "globals". A test that depends on stored text writes it before it builds a
 * SeededStore, then changes preferences and compares either the indexes or the exact text. A store
 * built later reads what an earlier one wrote, so the order of construction matters.
 */
#include "core/SettingsStore.h"

#include "core/Preferences.h"
#include "platform/os/Resources.h"
#include "platform/os/Settings.h"

#include <gmock/gmock.h>

#include <array>

namespace tonalith::test {
namespace {

// A store that knows the definitions and defaults from the resource. value() throws if the
// resource cannot be loaded, so a test stops there instead of running on an empty store.
struct SeededStore : SettingsStore {
    SeededStore() { seedSettingsValues(os::loadResourceText("defaults", "json").value()); }
};

std::string globals()
{
    return os::readSetting("globals", 1 << 16).value_or("");
}

TEST(SettingsStore, DescribesFourPagesOfPreferences)
{
    const SeededStore store;
    std::array<int, 4> rowsOnPage{};
    for (int i = 0; i < store.preferenceCount(); ++i) {
        // at() throws for a page outside 0 to 3, so a fifth page cannot go unnoticed.
        ++rowsOnPage.at(store.preferencePage(i));
        EXPECT_THAT(store.preferenceOptionText(i, store.getPreference(store.preferenceName(i))),
                    testing::Not(""));
    }
    // These add up to 33 rows, numbered 0 to 32, which makes 33 the first index without a name.
    EXPECT_THAT(rowsOnPage, testing::ElementsAre(8, 8, 8, 9));
    EXPECT_EQ(store.preferenceOptionCount(14), 4);
    EXPECT_EQ(store.preferenceOptionText(30, 1), "Mute");
    EXPECT_EQ(store.preferenceOptionText(30, 2), "");
    EXPECT_EQ(store.preferenceName(33), "");
}

TEST(SettingsStore, UnusableValuesAreReplacedByTheDefaults)
{
    // Valid JSON with a usable value, padded with 8192 spaces, so that its length alone is the
    // reason to refuse it.
    const std::string tooLong = R"({"Meter Type":2)" + std::string(8192, ' ') + "}";
    for (const std::string& stored :
         {std::string(), std::string("{broken"), std::string("[1,2]"), std::string("77"), tooLong}) {
        os::writeSetting("globals", stored);
        SeededStore store;
        // Nothing has been set yet: building the store has already written the defaults over the
        // unusable text.
        EXPECT_THAT(globals(), testing::StartsWith(R"({"MouseWheel Sensitivity":0,"Meter Type":0,)"));
        EXPECT_THAT(globals(), testing::EndsWith(R"(,"A/B Automation":1})"));
        store.setPreference("Solo Mode", 1);
        // A second store reads the setting afresh, which proves that the change was written and
        // not just held in memory.
        EXPECT_EQ(SeededStore().getPreference("Solo Mode"), 1);
    }
}

TEST(SettingsStore, StoredValuesComeBeforeDefaultsAndKeepTheirPlace)
{
    os::writeSetting("globals", R"({"Meter Type":2,"Hide Mouse":"on"})");
    SeededStore store;
    // Names are found whatever their case, and an unknown one answers -2.
    EXPECT_EQ(store.getPreference("meter type"), 2);
    EXPECT_EQ(store.getPreference("Graph Background"), 2);
    EXPECT_EQ(store.getPreference("No such thing"), -2);

    store.setPreference("Solo Mode", 1);
    store.setPreference("hide mouse", 1);
    // A changed entry keeps its place and its stored spelling, a new one goes to the end, and
    // defaults that were only read are not written.
    EXPECT_EQ(globals(), R"({"Meter Type":2,"Hide Mouse":1,"Solo Mode":1})");
}

// Another process that shares the preferences may store them at any moment. A change goes onto what it
// stored, unless that cannot be read, and then onto what this process holds.
TEST(SettingsStore, AChangeKeepsWhatAnotherProcessStoredMeanwhile)
{
    const std::string unreadable = R"({"Slider Labels":2,"Meter)";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Slider Labels":2,"Meter Type":1})", R"({"Slider Labels":2,"Meter Type":1,"Solo Mode":1})"},
        {unreadable, R"({"Meter Type":2,"Solo Mode":1})"},
        {"", R"({"Meter Type":2,"Solo Mode":1})"},
    };
    for (const auto& [storedMeanwhile, expected] : cases) {
        os::writeSetting("globals", R"({"Meter Type":2})");
        SeededStore store;
        // Written behind the back of the store above, which still holds Meter Type 2. That value
        // returns in the result when this text cannot be read.
        os::writeSetting("globals", storedMeanwhile);
        store.setPreference("Solo Mode", 1);
        EXPECT_EQ(globals(), expected) << storedMeanwhile;
    }
    // The last case stored an empty text, which must not have replaced the broken one kept here.
    EXPECT_EQ(os::readSetting("globals.unreadable", 100), unreadable) << "what could not be read is kept";
}

TEST(SettingsStore, AnIndexOutsideTheOptionsGivesTheDefault)
{
    const SeededStore defaults;
    for (const bool below : {true, false}) {
        SeededStore store;
        // Options run from 0 to the count less one, so -1 and the count are the nearest indexes
        // outside on either side.
        for (int i = 0; i < store.preferenceCount(); ++i)
            store.setPreference(store.preferenceName(i), below ? -1 : store.preferenceOptionCount(i));
        for (int i = 0; i < store.preferenceCount(); ++i) {
            const std::string name = store.preferenceName(i);
            EXPECT_EQ(store.getPreference(name), defaults.getPreference(name))
                << name << (below ? " below" : "");
        }
    }

    os::writeSetting("globals", R"({"Slider Labels":"On","Meter Scale":2.5})");
    const SeededStore store;
    EXPECT_EQ(store.getPreference("Slider Labels"), 1) << "a text is no index";
    EXPECT_EQ(store.getPreference("Meter Scale"), 2);
}

TEST(SettingsStore, AnIndexOutsideTheOptionsStillGivesAUsableSetting)
{
    {
        // Stores -2 for each preference, and ends before the next store is built on the same
        // setting.
        SeededStore seeded;
        for (int i = 0; i < seeded.preferenceCount(); ++i)
            seeded.setPreference(seeded.preferenceName(i), -2);
    }
    // Without the definitions, the readers take the stored indexes as they are.
    const SettingsStore store;
    // These indexes point at no option, so readPreferences itself has to arrive at usable values.
    const Preferences preferences = readPreferences(store);
    EXPECT_EQ(preferences.firLength, 32768);
    EXPECT_EQ(preferences.rebuildRate, 40);
    EXPECT_EQ(preferences.meterType, kMeterVU);
    EXPECT_EQ(preferences.autoListen.gain, std::nullopt);
}

} // namespace
} // namespace tonalith::test
