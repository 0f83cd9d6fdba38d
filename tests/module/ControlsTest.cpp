/*
 * Checks the controls as a host sees them: their descriptions and texts, and whether the value
 * shown is the one that the core runs. The core's side is read back by leaving an A/B slot and
 * returning, which makes it report its values to the automation log, and through the latency, the
 * gain or a loaded bank. Controls are numbered from 1, and their raw values run from
 * kControlBottom to kControlTop whatever their natural range is. The last tests cover refused
 * calls and the default bank.
 */
#include "app/Settings.h"
#include "platform/os/Files.h"
#include "platform/os/Settings.h"
#include "tests/module/support/TypeTest.h"
#include "tests/support/Environment.h"

#include <cmath>

namespace tonalith::test {
namespace {

using app::Instance;

using Controls = TypeTest;
INSTANTIATE_TEST_SUITE_P(, Controls, kAllTypes, nameOfType);

TEST_P(Controls, HaveTheParametersRangesStepsAndTexts)
{
    struct Case {
        int index;
        const char* name;
        std::int32_t id;
        int steps;
        double minimum;
        double maximum;
        const char* defaultText;
        const char* topText;
    };
    // A step count of 1000 marks a continuous control, and any other count a discrete one. Band3
    // Gain has bounds of -1 and 1 although its top text reads 18.00 dB, so a text cannot be worked
    // out from the bounds.
    const Case cases[] = {
        {1, "Bypass", 0x20646420, 2, 0, 1, "Off", "On"},
        {2, "Gain", 0x206C6421, 1000, -36, 36, "0.00 dB", "36.00 dB"},
        {3, "Mode", 0x20646422, 5, 0, 4, "0 Fast/Fixed/Linear/Analog/Min", "4 Fast/Fixed/Linear/Analog/Min"},
        {7, "StereoMode", 0x20646426, 5, 0, 4, "0 Stereo,Mid,Side,L,R", "4 Stereo,Mid,Side,L,R"},
        {12, "HPF Bypass", 0x2064642B, 2, 0, 1, "On", "On"},
        {15, "HPF Order", 0x2064642E, 8, 6, 48, "18 dB", "48 dB"},
        {28, "Band3 Gain", 0x206C643B, 1000, -1, 1, "0.00 dB", "18.00 dB"},
        {29, "Band3 Frequency", 0x206C643C, 1000, 10, 22000, "450 Hz", "22000 Hz"},
        {53, "Solo", 0x20646454, 2, 0, 1, "Off", "On"},
    };
    EXPECT_EQ(instance.info().controlCount, 53);
    EXPECT_EQ(instance.info().masterBypassControl, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ControlInfo info = instance.describeControl(c.index);
        EXPECT_STREQ(info.name, c.name);
        EXPECT_EQ(std::tuple(info.id, info.stepCount, info.isDiscrete, info.minimum, info.maximum),
                  std::tuple(c.id, c.steps, c.steps != 1000, c.minimum, c.maximum));
        EXPECT_EQ(instance.textOf(c.index, info.defaultValue), c.defaultText);
        // A new instance stands at its defaults, so its current value must read the same as the
        // described default.
        EXPECT_EQ(instance.textOf(c.index, instance.getValue(c.index)), c.defaultText);
        EXPECT_EQ(instance.textOf(c.index, kControlTop), c.topText);
    }
}

// Leaving a slot and coming back makes the core report every value that it holds.
TEST_P(Controls, EveryItemReachesTheCoreAndComesBack)
{
    // The count guards against a loop that passes because it skipped controls, for instance when
    // one is wrongly described as continuous.
    int itemsTried = 0;
    for (int control = 1; control <= instance.info().controlCount; ++control) {
        const ControlInfo info = instance.describeControl(control);
        const std::string name = info.name;
        // The orders lie 6 dB apart, so item 7 is 6 + 7 * 6 = 48.
        const int stride = name.ends_with("Order") ? 6 : 1;
        for (int item = 0; info.isDiscrete && item < info.stepCount; ++item, ++itemsTried) {
            const int natural = static_cast<int>(info.minimum) + item * stride;
            const std::string assignment = name + "=" + std::to_string(natural);
            SCOPED_TRACE(assignment);

            app::assign(instance, "A/B=0");
            app::assign(instance, assignment);
            // For the A/B control itself the item under test is the slot to come back to. The slot
            // visited in between has to be a different one, so it is 6 when that item is 7.
            const std::string slot = name == "A/B" ? assignment : "A/B=0";
            app::assign(instance, slot == "A/B=7" ? "A/B=6" : "A/B=7");
            // Cleared after leaving the slot, so that only the values reported on the return are
            // left. A control that was not reported then makes at() throw.
            log.lastValues.clear();
            app::assign(instance, slot);

            const ControlValue reported = log.lastValues.at(control);
            EXPECT_EQ(instance.toNatural(control, reported), natural);
            EXPECT_EQ(instance.getValue(control), reported);
            EXPECT_THAT(instance.textOf(control, reported),
                        testing::AnyOf(natural == 0 ? "Off" : "On",
                                       testing::StartsWith(std::to_string(natural) + " ")));
        }
        // Puts the control back, so that its last item does not carry over into the checks of the
        // next one.
        instance.setValue(control, info.defaultValue);
    }
    EXPECT_EQ(itemsTried, 78);
}

/// Evenly across the whole range, meeting every item of 2 to 8 and the middle between any two.
std::vector<ControlValue> sweepOfValues()
{
    // With 8 items, neighbours are 280 / 7 = 40 positions apart and the middle is at 20. With 5
    // items it is 70 and 35, and with 2 it is 280 and 140. Both ends are included, which makes 281
    // values.
    constexpr int kPositions = 280;
    std::vector<ControlValue> values;
    for (int position = 0; position <= kPositions; ++position)
        values.push_back(
            static_cast<ControlValue>(kControlBottom + std::llround(position * kControlSpan / kPositions)));
    return values;
}

auto namesItem(double natural)
{
    const auto item = static_cast<int>(natural);
    // A switch reads "Off" or "On", and a longer list starts with the item's number. The space
    // after the number keeps item 1 from matching a text that starts with 12.
    return testing::AnyOf(item == 0 ? "Off" : "On", testing::StartsWith(std::to_string(item) + " "));
}

// The host shows a value between two items as the nearer one, and the core must run that one. Leaving the
// slot and coming back makes the core report the items that it holds, and Mode's latency shows its own.
TEST_P(Controls, RunTheItemThatTheyShowAtEveryValue)
{
    const int mode = instance.findControl("Mode");
    const int slots = instance.findControl("A/B");
    std::vector<int> stepped;
    // The loop starts after Bypass, which is control 1, and leaves out A/B because the test itself
    // needs it to change slots.
    for (int control = 2; control <= instance.info().controlCount; ++control) {
        if (instance.describeControl(control).isDiscrete && control != slots)
            stepped.push_back(control);
    }

    for (const ControlValue value : sweepOfValues()) {
        // All stepped controls take the same raw value together, so one trip to another slot and
        // back checks them all.
        for (const int control : stepped)
            instance.setValue(control, value);
        app::assign(instance, "A/B=7");
        log.lastValues.clear();
        app::assign(instance, "A/B=0");
        for (const int control : stepped) {
            const double item = instance.toNatural(control, value);
            SCOPED_TRACE(testing::Message() << instance.describeControl(control).name << " at " << value);
            EXPECT_THAT(instance.textOf(control, value), namesItem(item));
            EXPECT_EQ(instance.toNatural(control, log.lastValues.at(control)), item);
        }
        advanceTime(150);
        instance.latency(); // A real-time type answers one request late.
        // Modes 3 and 4 have a latency and modes 0 to 2 have none, so a value on the border
        // between 2 and 3 shows which one the core took.
        EXPECT_EQ(instance.latency() != 0, instance.toNatural(mode, value) >= 3) << value;
        if (HasFailure())
            break; // The first value at which they disagree says enough.
    }
}

// Each slot has a gain of its own number of dB, so the gain tells which slot the core has recalled.
TEST_P(Controls, RecallTheSlotThatTheyShowAtEveryValue)
{
    const int slots = instance.findControl("A/B");
    for (int slot = 0; slot < instance.describeControl(slots).stepCount; ++slot)
        set(instance, {"A/B=" + std::to_string(slot), "Gain=" + std::to_string(slot)});

    for (const ControlValue value : sweepOfValues()) {
        // The raw value is set directly, because an assignment by name could reach only whole
        // slots and not the positions between them.
        instance.setValue(slots, value);
        const double slot = instance.toNatural(slots, value);
        EXPECT_THAT(instance.textOf(slots, value), namesItem(slot)) << value;
        EXPECT_NEAR(naturalOf(instance, "Gain"), slot, 1e-3) << value;
        if (HasFailure())
            break;
    }
}

// The editor's knobs and an old session may leave the core between two items. The host shows the core's.
TEST_P(Controls, ShowTheCoresItemOfAValueBetweenItems)
{
    instance.loadState(bankWith(
        R"("kHPFOrder": 0.1, "kLPFOrder": 0.95, "kMode": 0.75, "kStereoMode": 0.39, "kSolo": 0.99)"));
    // The core goes down to the lower item instead of rounding: Solo at 0.99 is still off, and LPF
    // Order at 0.95 is 42 and not the 48 at the top.
    const std::pair<const char*, double> cases[] = {
        {"HPF Order", 6}, {"LPF Order", 42}, {"Mode", 3}, {"StereoMode", 1}, {"Solo", 0},
    };
    for (const auto& [name, natural] : cases) {
        const int control = instance.findControl(name);
        EXPECT_EQ(instance.toNatural(control, instance.getValue(control)), natural) << name;
        EXPECT_THAT(instance.textOf(control, instance.getValue(control)), namesItem(natural)) << name;
    }
}

class StereoControls : public testing::Test {
protected:
    app::PlugInModule module;
    // This has to follow the module, which its initialiser uses. The tests make their own
    // instances, since one of them needs an instance from before the default bank exists.
    app::EffectType type = module.type(TypeKind::realTime, 2);
};

TEST_F(StereoControls, RefuseWhatTheyDoNotServe)
{
    const Instance instance(type, kHostRate);
    // Error codes are negative and the expected answers are 0 or 1, so one number can carry both.
    // A call that succeeds without writing an answer shows up as -1.
    const auto query = [&](int control, ControlValue value, int kind) {
        std::int32_t answer = -1;
        const ErrorCode error = instance.call(&PlugInCalls::queryControlValue, control, value, kind, &answer);
        return error != kNoError ? error : answer;
    };
    const int solo = instance.findControl("Solo");
    // The answer changes between the raw values -1 and 0, so 0 already belongs to the upper half.
    EXPECT_EQ(query(solo, 0, 1), 1);
    EXPECT_EQ(query(solo, -1, 1), 0);
    EXPECT_EQ(query(solo, 0, 2), -7304);
    EXPECT_EQ(query(instance.findControl("AutoListen"), 0, 1), -7304);

    // With 53 controls numbered from 1, these are the two numbers just outside the range.
    for (int control : {0, 54})
        EXPECT_EQ(instance.call(&PlugInCalls::setControlValue, control, 0), kErrNotFound);
    EXPECT_EQ(instance.call(&PlugInCalls::prepareOfflinePass), -7304);

    char text[] = "########";
    // The length of 4 does not count the terminator: "36.00 dB" is cut to "36.0", the zero goes
    // into the fifth byte, and the sixth keeps its '#'.
    EXPECT_EQ(instance.call(&PlugInCalls::getValueText, instance.findControl("Gain"), kControlTop, text, 4),
              kNoError);
    EXPECT_EQ(std::string(text, 6), std::string("36.0\0#", 6));
}

TEST_F(StereoControls, StartAtTheDefaultBankAndKeepTheirFactoryDefaults)
{
    // Made before the default bank is written, so that its descriptions can serve as the factory's
    // own.
    const Instance factory(type, kHostRate);
    ASSERT_TRUE(os::writeSetting("Path", os::toUtf8(scratchFolder())));
    ASSERT_FALSE(os::replaceFile(scratchFolder() / "Default Bank.tlx",
                                 bankWith(R"("kGain": 0.75, "kMode": 0.4, "kScale": 0.5, "kFShift": 1)")));

    AutomationLog log;
    const Instance instance(type, kHostRate, log.listener());
    // The bank's 0.75 is -36 + 0.75 * 72 = 18 dB, which shows that the file was read when the
    // instance was made.
    EXPECT_EQ(naturalOf(instance, "Gain"), 18);
    EXPECT_EQ(naturalOf(instance, "Mode"), 2);
    EXPECT_EQ(naturalOf(instance, "Scale"), 0);
    EXPECT_THAT(log.notices, testing::IsEmpty());

    for (int control = 1; control <= instance.info().controlCount; ++control) {
        const ControlInfo ours = instance.describeControl(control);
        const ControlInfo theirs = factory.describeControl(control);
        // The bank moves the current values only. The described default must stay the factory's,
        // or a host's reset to default would depend on the user's file.
        EXPECT_EQ(std::tie(ours.minimum, ours.maximum, ours.defaultValue),
                  std::tie(theirs.minimum, theirs.maximum, theirs.defaultValue))
            << ours.name;
    }
}

} // namespace
} // namespace tonalith::test
