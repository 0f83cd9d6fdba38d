/*
 * Checks how typed text becomes a parameter value, and how the gain scale changes without moving
 * the gains that the user sees. A band's gain is stored as a share of the scale, so the shown
 * value depends on two parameters. The helpers work in shown units and convert through the core on
 * the way in and out.
 */
#include "editor/equaliser/ParameterEdits.h"

#include "core/Plug.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tonalith::test {
namespace {

class ParameterEdits : public testing::Test {
protected:
    void set(int index, float natural) { core.setParameter(index, core.toNormalised(index, natural)); }
    float shown(int index) const { return core.toNatural(index, core.getParameter(index)); }
    void type(int index, std::string_view text, bool noteMode)
    {
        // No value means that the text is to be ignored, and the parameter is then left alone.
        if (const std::optional<float> value = typedValue(core, index, text, noteMode))
            core.setParameterAutomated(index, *value);
    }

    Plug core;
};

TEST_F(ParameterEdits, ATypedTextGivesTheValueThatWasMeant)
{
    constexpr float kBefore = 12;
    constexpr float kDefaultHz = 450;
    // Without note mode, unreadable text gives the default; with it, the frequency stays as it
    // was. Notes count from A4 = 440 Hz with cents after the sign: a#3 is 233.08 Hz, and 50 cents
    // less is 226.45. Readable values out of range stop at 10 or 22000 Hz.
    const struct {
        int index;
        std::string text;
        bool noteMode;
        double expected;
    } cases[] = {
        {kBand3Frequency, "2k", false, 2000},
        {kBand3Frequency, "1k5", false, 1500},
        {kBand3Frequency, "1.5 kHz", false, 1500},
        {kBand3Frequency, " +440.5 Hz", false, 440.5},
        {kBand3Frequency, "0", false, 10},
        {kBand3Frequency, "1e300", false, 22000},
        {kBand3Frequency, "", false, kDefaultHz},
        {kBand3Frequency, "a4", false, kDefaultHz},
        {kBand3Frequency, "nan", false, kDefaultHz},
        {kBand3Frequency, "-inf", false, kDefaultHz},
        {kBand3Frequency, "A4", true, 440},
        {kBand3Frequency, "b4", true, 493.88},
        {kBand3Frequency, " c5", true, 523.25},
        {kBand3Frequency, "a#3-50", true, 226.45},
        {kBand3Frequency, "G2+25", true, 99.42},
        {kHPFFrequency, "e-1", true, 10.3},
        {kBand3Frequency, "a" + std::string(200, '9') + "+9999999999", true, 22000},
        {kBand3Frequency, "880 Hertz", true, 880},
        {kBand3Frequency, "nan", true, kBefore},
        {kBand3Frequency, "a", true, kBefore},
        {kBand3Frequency, "a#-", true, kBefore},
        {kBand3Frequency, "xyz", true, kBefore},
        {kGain, "0.00 dB", true, 0},
        {kGain, "-3 dB", true, -3},
        {kGain, "a4", true, 0},
        {kBand3Gain, "-4.5", false, -4.5},
        {kHPFOrder, "36", false, 36},
    };
    for (const auto& typed : cases) {
        set(typed.index, kBefore);
        // The value set just before differs from the default, which tells an ignored text from one
        // that resets.
        type(typed.index, typed.text, typed.noteMode);
        EXPECT_NEAR(shown(typed.index), typed.expected, 0.02) << typed.text;
    }
}

TEST_F(ParameterEdits, RebasingIsRefusedWhereABandCouldNotKeepItsGain)
{
    set(kBand2Gain, 4);
    set(kBand6Gain, -9);
    // Each request starts from the scale that the last one left. Band 6 needs 9 dB, so 8 and 0 are
    // refused and 18 stays, while 9 just fits. A negative scale is accepted as long as it is large
    // enough.
    for (const auto& [asked, scale] : {std::pair{8.0f, 18}, {0.0f, 18}, {9.0f, 9}, {-36.0f, -36}}) {
        rebaseScale(core, core.toNormalised(kScale, asked));
        EXPECT_EQ(shown(kScale), scale);
        EXPECT_NEAR(shown(kBand2Gain), 4, 1e-4);
        EXPECT_NEAR(shown(kBand6Gain), -9, 1e-4);
    }
}

TEST_F(ParameterEdits, AScaleOfZeroLosesNoGain)
{
    set(kBand2Gain, 9);
    set(kScale, 0);
    // At a scale of 0 no share can give 3 dB, so the typed text must not disturb the stored one.
    // That is 9 / 18 = 0.5, which shows as 0.5 * 12 = 6 after rebasing.
    type(kBand2Gain, "3", false);
    rebaseScale(core, core.toNormalised(kScale, 12));
    EXPECT_NEAR(shown(kBand2Gain), 6, 1e-4);
}

} // namespace
} // namespace tonalith::test
