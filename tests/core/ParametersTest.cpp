/*
 * Checks how parameters convert between the host's range of 0 to 1 and the unit that the user
 * sees, how they are worded, and what a change sets off in the editor and the host. The curves are
 * tested first as plain functions and then through a core, where rounding, scale and shift join
 * in. Conversions are checked in both directions, because saved states and typed values depend on
 * the way back.
 */
#include "tests/core/CoreRig.h"

#include "core/NameRegistry.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace tonalith::test {
namespace {

TEST(NameRegistry, AgreesWithTheCompilersCounting)
{
    const NameRegistry& registry = nameRegistry();
    EXPECT_EQ(registry.size(), 79);
    // Only a whole name in its exact letter case is found, and anything else gives -1. Values may
    // leave gaps, as between the parameters and the editor tags from 500.
    const std::pair<std::string_view, int> cases[] = {{"kBypass", 0},
                                                      {"kBand6Shift", 46},
                                                      {"kSolo", 52},
                                                      {"kGUIEQGraph", 500},
                                                      {"kGUIMeterReadout", 523},
                                                      {"kNumPrograms", 20},
                                                      {"kband6shift", -1},
                                                      {"kBand6", -1}};
    for (const auto& [name, value] : cases)
        EXPECT_EQ(registryValueForName(name), value) << name;
    // kNumPrograms is 20 as well, so a value shared by two names must still give the parameter's.
    EXPECT_EQ(registry.nameForValue(20), "kBand1Shift");
    EXPECT_EQ(registry.nameForValue(54), std::nullopt);
}

TEST(ValueCurves, MapBothWaysAndLimit)
{
    struct Case {
        ValueCurve curve;
        float min, max, normalised, natural;
    };
    // The stepped curves spread their range over one unit more than max - min, so that the last
    // item gets a share too. For 6 to 48 that is 43, which puts 18 at 12 / 43; for 12 to 43 it is
    // 32, which puts 24 at 0.375.
    const Case cases[] = {
        {kCurveLinear, -36, 36, 0.75f, 18}, {kCurveExponential, 50, 200, 0.5f, 100},
        {kCurveSquare, 1, 5, 0.5f, 2},      {kCurveCube, 0, 12, 0.5f, 1.5f},
        {kCurveInteger, 0, 4, 0.4f, 2},     {kCurveSixSteps, 6, 48, 12 / 43.0f, 18},
        {kCurveSwitch, 0, 1, 1, 1},         {kCurveTwelveSteps, 12, 43, 0.375f, 24},
        {kCurveSCurve, 0, 16, 0.25f, 7},    {kCurvePowerOfTwo, 2, 32, 0.5f, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        EXPECT_FLOAT_EQ(curveToNatural(c.curve, c.normalised, c.min, c.max), c.natural);
        EXPECT_FLOAT_EQ(curveToNormalised(c.curve, c.natural, c.min, c.max), c.normalised);
        // Values outside the range end at its edge in both directions.
        EXPECT_EQ(curveToNatural(c.curve, -3, c.min, c.max), c.min);
        EXPECT_EQ(curveToNormalised(c.curve, -100, c.min, c.max), 0);
    }
    // At 1 the widened range would reach 5, so the result has to be limited to the last item.
    EXPECT_EQ(curveToNatural(kCurveInteger, 1, 0, 4), 4);
    EXPECT_EQ(curveToNatural(kCurveSwitch, 0.99f, 0, 1), 0);
    // 6 + 0.5 * 43 is 27.5, which falls back to the step at 24.
    EXPECT_EQ(curveToNatural(kCurveSixSteps, 0.5f, 6, 48), 24);
}

// An item of the integer curve begins where its float sum reaches it, and every item's own value, or a
// float just below it, stays on that item.
TEST(Parameters, IntegerItemsBeginWhereTheirFloatSumReachesThem)
{
    struct Case {
        int index;
        float normalised;
        int item;
    };
    // These cases bracket a tiny tolerance: 0.499995 already counts as item 1 of two, 0.49999 does
    // not. The values 1e-4 below a boundary lie well outside it and stay on the lower item.
    std::vector<Case> cases = {
        {kAutoListenMode, 0.499995f, 1}, {kAutoListenMode, 0.49999f, 0}, {kAutoListenMode, 1, 1},
        {kBand1Type, 0.5f, 1},           {kBand1Type, 0.49999f, 0},      {kBand3Type, 0.5f, 1},
        {kMode, 0.2f - 1e-4f, 0},        {kStereoMode, 0.8f - 1e-4f, 3}, {kABBank, 1 / 8.0f - 1e-4f, 0},
    };
    for (int item = 0; item < 5; ++item) {
        // For item 0 both values are 0, as there is no float between 0 and itself.
        for (const float normalised : {item / 5.0f, std::nextafter(item / 5.0f, 0.0f)})
            cases.push_back({kMode, normalised, item});
    }
    for (int slot = 0; slot < kNumABSlots; ++slot) {
        for (const float normalised : {abSlotValue(slot), std::nextafter(abSlotValue(slot), 0.0f)})
            cases.push_back({kABBank, normalised, slot});
    }

    Plug core;
    for (const auto& [index, normalised, item] : cases) {
        SCOPED_TRACE(testing::Message() << kParameterDefinitions[index].name << " at " << normalised);
        core.setParameter(index, normalised);
        EXPECT_EQ(core.getParameterNatural(index), item);
        EXPECT_THAT(core.getParameterText(index, false), testing::StartsWith(std::to_string(item) + " "));
    }
}

TEST(Parameters, EveryStepSurvivesTheSixDecimalsOfASavedState)
{
    const Plug core;
    for (int index = 0; index < kNumParams; ++index) {
        // A switch is walked through both of its states whatever its step count. A count of 0
        // means a continuous parameter, which is skipped.
        const int steps = core.isSwitchParameter(index) ? 2 : core.getParameterStepCount(index);
        float natural = core.toNatural(index, 0);
        for (int step = 0; step < steps; ++step, natural += core.getParameterStepSize(index))
            EXPECT_EQ(core.toNatural(index, std::round(core.toNormalised(index, natural) * 1e6f) / 1e6f),
                      natural);
        if (steps > 0) {
            // The loop has gone one step too far, so one step back must be the top of the range.
            EXPECT_EQ(natural - core.getParameterStepSize(index), core.toNatural(index, 1)) << index;
        }
    }
}

TEST(Parameters, ReadAsTheUserExpects)
{
    const std::tuple<int, float, std::string_view, std::string_view> cases[] = {
        {kBypass, 0, "Off", "Off"},
        {kSolo, 1, "On", "On"},
        {kHPFOrder, 18, "18 dB", "18 dB"},
        {kStereoMode, 2, "2 Stereo,Mid,Side,L,R", "2 Stereo,Mid,Side,L,R"},
        {kBand1Gain, 9, "9.00 dB", "9.0 dB"},
        {kGain, -1.26f, "-1.26 dB", "-1.3 dB"},
        {kBand1Frequency, 80, "80 Hz", "80 Hz"},
        {kBand1Frequency, 1000, "1000 Hz", "1000 Hz"},
        {kBand1Frequency, 2000, "2000 Hz", "2.0 kHz"},
        {kHPFFrequency, 1000, "1000.0 Hz", "1000 Hz"},
        {kLPFFrequency, 1000, "1000.0 Hz", "1000 Hz"},
        {kHPFFrequency, 1500, "1500 Hz", "1.5 kHz"},
        {kBand1Shift, -40, "-40 %", "-40 %"},
        {kBand2Q, 0.707f, "0.71 Q", "0.71 Q"},
    };
    CoreRig precise;
    // Both rigs live side by side, so each core has to keep the number format that it started
    // with.
    CoreRig simple({{"Number format", 1}});
    for (const auto& [index, natural, preciseText, simpleText] : cases) {
        precise.set(index, natural);
        simple.set(index, natural);
        EXPECT_EQ(precise.core.dispatcher(effGetParamDisplay, index), preciseText);
        EXPECT_EQ(simple.core.getParameterDisplay(index), simpleText);
    }

    // The nearest note, with the rest in cents cut off towards zero: 450 Hz is 38.9 cents above A4
    // and reads +38, and 430 Hz is 39.8 below and reads -39.
    const std::pair<float, std::string_view> notes[] = {{440, "A4+0"},  {261.63f, "C4+0"}, {466.16f, "A#4+0"},
                                                        {450, "A4+38"}, {500, "B4+21"},    {430, "A4-39"},
                                                        {5, "D#-2+48"}};
    for (const auto& [hz, text] : notes) {
        precise.set(kHPFFrequency, hz);
        EXPECT_EQ(precise.core.getParameterText(kHPFFrequency, true), text);
    }
    // A parameter that is no frequency ignores the request for a note, and an editor tag has no
    // text.
    EXPECT_EQ(precise.core.getParameterText(kBand1Gain, true), "9.00 dB");
    EXPECT_EQ(precise.core.getParameterText(kGUIVU, false), "");
}

TEST(Parameters, ScaleShiftAndTrueQChangeWhatIsShown)
{
    CoreRig rig({{"Show True Q", 1}});
    rig.set(kBand3Gain, 9);
    EXPECT_EQ(rig.core.getParameterDisplay(kBand3Q), "0.71 Q");
    rig.set(kMusicality, 6);
    EXPECT_GT(rig.core.toNatural(kBand3Q, rig.core.getParameter(kBand3Q)), 0.8);

    rig.set(kMusicality, 12);
    rig.set(kBand4Gain, 18);
    rig.core.setParameter(kBand4Q, 1);
    EXPECT_EQ(rig.core.getParameterDisplay(kBand4Q), "1174 Q");

    // A shift of 200 % doubles the 80 Hz default. The way back divides by it again, so 160 Hz
    // leads to the default position.
    rig.set(kFShift, 200);
    EXPECT_EQ(rig.core.getParameterDisplay(kBand1Frequency), "160 Hz");
    EXPECT_FLOAT_EQ(rig.core.toNormalised(kBand1Frequency, 160),
                    rig.core.getParameterDefault(kBand1Frequency));
    // The scale counts in eighteenths: -18 multiplies by -1 and turns 9 dB into -9 dB.
    rig.set(kScale, -18);
    EXPECT_EQ(rig.core.getParameterDisplay(kBand3Gain), "-9.00 dB");
    rig.set(kScale, 0);
    // With a scale of 0 every position gives 0 dB and the way back cannot divide, so the middle is
    // the answer.
    EXPECT_EQ(rig.core.toNormalised(kBand3Gain, 5), 0.5);
}

TEST(Parameters, WildValuesAreLimitedOrIgnoredButEditorTagsPassUnchanged)
{
    CoreRig rig;
    for (const float value : {0.25f, std::nanf(""), std::numeric_limits<float>::infinity(), 7.0f, -7.0f})
        rig.core.setParameter(kGain, value);
    rig.core.setParameter(kGUISelectedBand, -1);
    // Five values leave three echoes, all of them within 0 to 1. The tag reaches the editor as it
    // is, but the core stores nothing for it and goes on reading 0.
    EXPECT_EQ(rig.editor->echoes, (Echoes{{kGain, 0.25f}, {kGain, 1}, {kGain, 0}, {kGUISelectedBand, -1}}));
    EXPECT_EQ(rig.core.getParameter(kGUISelectedBand), 0);
}

TEST(Parameters, TheEditorIsShownWhatDependsOnScaleAndShift)
{
    CoreRig rig;
    for (const auto& [index, dependents] :
         {std::pair{kScale, kBandGainParams}, {kFShift, kBandFrequencyParams}}) {
        rig.forgetCalls();
        rig.core.setParameterAutomated(index, 0.123456f);

        // The changed parameter comes first and its dependents follow in list order. Their
        // normalised values are the same as before, for only the displayed text depends on scale
        // or shift.
        Echoes expected{{index, 0.123456f}};
        for (const int dependent : dependents)
            expected.emplace_back(dependent, rig.core.getParameterDefault(dependent));
        EXPECT_EQ(rig.editor->echoes, expected);
        EXPECT_EQ(rig.hostCalls, (std::vector<HostCall>{{audioMasterAutomate, index, 0.123456f}}));
        // The host answers with a rounded copy during the call, which must neither replace the
        // finer value nor cause a second echo.
        EXPECT_EQ(rig.core.getParameter(index), 0.123456f) << "the host's rounding came back";
    }
}

} // namespace
} // namespace tonalith::test
