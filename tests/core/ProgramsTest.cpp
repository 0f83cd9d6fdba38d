/*
 * Puts programs, A/B slots and the edit history through their public calls and checks what the
 * host and the editor hear of it. Most tests build a CoreRig, act on its core, and compare the
 * recorded calls with sequences put together by gesture(). forgetCalls() empties the record, so it
 * has to come after the preparation and before the action under test. The history tests lean on
 * the gains starting at 0.5, which is the value an undo has to reach.
 */
#include "tests/core/CoreRig.h"

#include <gmock/gmock.h>

namespace tonalith::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One complete edit as the host hears it: begin, a single value, end. The tests compare whole call
// lists, so a second value or a missing end makes them fail.
std::vector<HostCall> gesture(int index, float value)
{
    return {{audioMasterBeginEdit, index}, {audioMasterAutomate, index, value}, {audioMasterEndEdit, index}};
}

/// The host hears the slot first, so that played back the values land in it; then the rest in index order.
void expectEverythingReported(const CoreRig& rig)
{
    std::vector<HostCall> calls = gesture(kABBank, rig.core.getParameter(kABBank));
    Echoes echoes;
    for (int index = 0; index < kNumParams; ++index) {
        if (index != kABBank) {
            for (const HostCall& call : gesture(index, rig.core.getParameter(index)))
                calls.push_back(call);
        }
        // The editor's echoes run in plain index order with the slot in its usual place, unlike
        // the host's list, so this stands outside the condition.
        echoes.emplace_back(index, rig.core.getParameter(index));
    }
    EXPECT_EQ(rig.hostCalls, calls);
    EXPECT_EQ(rig.editor->echoes, echoes);
}

TEST(Programs, KeepTheirOwnValuesAndAreReportedWhole)
{
    CoreRig rig;
    rig.core.setProgram(3);
    rig.core.setParameter(kGain, 0.123456f);
    rig.core.setProgram(0);
    EXPECT_EQ(rig.core.getParameter(kGain), 0.5f);

    rig.forgetCalls();
    // Programs run from 0 to 19, so 20 and -1 are ignored: program 3 stays, and one change and one
    // full report are heard instead of three.
    for (const int program : {3, 20, -1})
        rig.core.setProgram(program);
    EXPECT_EQ(rig.core.getProgram(), 3);
    EXPECT_EQ(rig.core.getParameter(kGain), 0.123456f);
    EXPECT_THAT(rig.editor->programs, ElementsAre(3));
    expectEverythingReported(rig);
}

TEST(Programs, LongNamesAreCutBetweenCharacters)
{
    Plug core;
    core.setProgramName("123456789012345678901234567890");
    // 22 plain bytes and one character of two bytes make 24. A cut at 23 bytes would split that
    // character, so it goes as a whole and 22 bytes remain.
    core.setProgramNameAt("1234567890123456789012\xC3\xA9", 19);
    EXPECT_EQ(core.getProgramName(), "12345678901234567890123");
    EXPECT_EQ(core.getProgramNameIndexed(0, 19), "1234567890123456789012");
    EXPECT_EQ(core.getProgramNameIndexed(0, 1), "None");
    EXPECT_EQ(core.getProgramNameIndexed(0, 20), std::nullopt);
}

TEST(ABSlots, ARecallBringsBackTheStoredValuesIntoTheProgram)
{
    // With this preference at 0 a recall reports the slot alone. The next test leaves the
    // preference as it is and expects every parameter to be reported.
    CoreRig rig({{"A/B Automation", 0}});
    rig.core.setParameter(kGain, 0.2f);
    // Storing into slot 1 does not move there: the 0.9 set next still belongs to slot 0, where the
    // last recall of this test finds it.
    rig.core.storeABSlot(1);
    rig.core.setParameter(kGain, 0.9f);

    // 0.2 lies between 1/8 and 2/8, so it means slot 1, and the host then hears that slot's own
    // position, 1/7.
    rig.core.setParameterAutomated(kABBank, 0.2f);
    EXPECT_EQ(rig.core.getParameter(kGain), 0.2f);
    EXPECT_EQ(rig.hostCalls, gesture(kABBank, 1 / 7.0f)) << "the slot alone, as a gesture of its own";
    // Selecting the program again shows that the recalled gain was written into the program and
    // would survive a reload from it.
    rig.core.setProgram(0);
    EXPECT_EQ(rig.core.getParameter(kGain), 0.2f);

    // Slots run from 0 to 7. Asking for slot 8 must not disturb what slot 0 holds.
    rig.core.recallABSlot(8);
    rig.core.recallABSlot(0);
    EXPECT_EQ(rig.core.getParameter(kGain), 0.9f);
}

TEST(ABSlots, TheParameterAlwaysNamesTheCurrentSlot)
{
    CoreRig rig;
    for (int slot = 1; slot < kNumABSlots; ++slot) {
        rig.forgetCalls();
        // Incoming values are divided into eighths but read back in sevenths. For slot 3, 0.375
        // goes in and 3/7, about 0.429, comes out.
        rig.core.setParameter(kABBank, slot / 8.0f);
        EXPECT_EQ(rig.core.getParameter(kABBank), slot / 7.0f);
        expectEverythingReported(rig);

        rig.core.setProgram(slot);
        rig.forgetCalls();
        // A host may send back the value it has just read. 3/7 of eight ranges is 3.43, still slot
        // 3, so nothing may be recalled; otherwise the slot's stored values would replace those of
        // the program just selected.
        rig.core.setParameter(kABBank, rig.core.getParameter(kABBank));
        EXPECT_EQ(rig.core.getCurrentABSlot(), slot);
        EXPECT_THAT(rig.hostCalls, IsEmpty()) << "sending the value again recalled a slot";
    }
}

TEST(EditHistory, UndoesAndRedoesWholeGestures)
{
    CoreRig rig;
    // This drag ends at the value it began with, and kGUIEQGraph stays out of the history, so
    // neither leaves a step.
    rig.drag(kBand2Gain, 0.5f);
    rig.drag(kGUIEQGraph, 1);
    EXPECT_FALSE(rig.core.canUndo());

    rig.drag(kBand2Gain, 0.6f);
    rig.drag(kBand2Gain, 0.7f);
    // The two drags led from 0.5 over 0.6 to 0.7. The pointers are typed on PlugBase because undo
    // and redo are declared there, and a pointer to a base member does not convert from one to a
    // derived member.
    const std::pair<void (PlugBase::*)(), float> steps[] = {
        {&Plug::undo, 0.6f}, {&Plug::undo, 0.5f}, {&Plug::redo, 0.6f}};
    for (const auto& [step, value] : steps) {
        rig.forgetCalls();
        (rig.core.*step)();
        EXPECT_EQ(rig.core.getParameter(kBand2Gain), value);
        EXPECT_EQ(rig.hostCalls, gesture(kBand2Gain, value));
    }

    // A new gesture does not discard the step still waiting for a redo: the gain goes from 0.6 to
    // 0.7 even though kGain has moved since. The second redo finds nothing left.
    rig.drag(kGain, 0.1f);
    rig.core.redo();
    rig.core.redo();
    EXPECT_EQ(rig.core.getParameter(kBand2Gain), 0.7f);
    EXPECT_EQ(rig.core.getParameter(kGain), 0.1f);
}

TEST(EditHistory, AGroupOfGesturesIsOneStep)
{
    CoreRig rig;
    rig.drag(kGain, 0.2f);
    const auto group = [&](std::initializer_list<std::pair<int, float>> gestures) {
        rig.core.beginEditGroup();
        for (const auto& [index, value] : gestures)
            rig.drag(index, value);
        rig.core.endEditGroup();
    };
    // Only the values before and after the group count. kBand1Gain goes from 0.5 to 0.7 in one
    // step, without a stop at 0.6, and kBand2Gain has not changed at all.
    group({{kBand1Gain, 0.6f}, {kBand2Gain, 0.5f}, {kBand3Gain, 0.1f}, {kBand1Gain, 0.7f}});
    group({{kBand4Gain, 0.5f}});
    const auto gains = [&] {
        return std::array{rig.core.getParameter(kBand1Gain), rig.core.getParameter(kBand3Gain),
                          rig.core.getParameter(kGain)};
    };

    rig.core.undo();
    EXPECT_THAT(gains(), ElementsAre(0.5f, 0.5f, 0.2f)) << "a group that changed nothing is no step";
    rig.core.redo();
    EXPECT_THAT(gains(), ElementsAre(0.7f, 0.1f, 0.2f));
    rig.core.undo();
    rig.core.undo();
    EXPECT_THAT(gains(), ElementsAre(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(rig.core.canUndo());
}

TEST(EditHistory, WhatAGroupSetsAfterAGestureThatChangedNothingIsUndoneWithIt)
{
    CoreRig rig;
    rig.core.beginEditGroup();
    rig.core.beginEdit(kBand2Gain);
    rig.core.endEdit(kBand2Gain);
    // The value arrives after the gesture's end, yet the host must hear it between one begin and
    // one end. So inside a group endEdit cannot pass the end on at once.
    rig.core.setParameterAutomated(kBand2Gain, 0.7f);
    rig.core.endEditGroup();
    EXPECT_EQ(rig.hostCalls, gesture(kBand2Gain, 0.7f));

    rig.core.undo();
    EXPECT_EQ(rig.core.getParameter(kBand2Gain), 0.5f);
}

TEST(EditHistory, StaysSoundWhateverOrderTheCallsComeIn)
{
    CoreRig rig;
    rig.drag(kBand1Gain, 0.6f);
    rig.drag(kBand2Gain, 0.7f);

    // Undo and Redo inside a group go back to steps already made, and the group is a step of its own.
    rig.core.beginEditGroup();
    // Takes back the drag of kBand2Gain, made before the group. The redo and undo below move over
    // that same step, while the drag of kBand3Gain waits to become the group's own.
    rig.core.undo();
    rig.drag(kBand3Gain, 0.8f);
    rig.core.redo();
    rig.core.undo();
    rig.core.endEditGroup();
    // One end too many, which must neither close anything nor add a step.
    rig.core.endEditGroup();
    EXPECT_EQ(rig.core.getParameter(kBand2Gain), 0.5f);

    rig.core.undo();
    EXPECT_EQ(rig.core.getParameter(kBand3Gain), 0.5f);
    rig.core.undo();
    EXPECT_EQ(rig.core.getParameter(kBand1Gain), 0.5f);
    EXPECT_FALSE(rig.core.canUndo());

    // More calls without a partner, now with an empty history: none of them may bring back
    // something to redo.
    rig.core.endEdit(kGain);
    rig.core.clearEditHistory();
    rig.core.endEditGroup();
    rig.core.redo();
    EXPECT_FALSE(rig.core.canRedo());
}

TEST(EditHistory, AnEndWithoutItsBeginningChangesNothing)
{
    CoreRig rig;
    rig.drag(kBand1Gain, 0.6f);
    // Brings the value back to where the drag began. Were the stray endEdit to take it as the end
    // of the last step, that step would run from 0.5 to 0.5 and vanish.
    rig.core.setParameter(kBand1Gain, 0.5f);
    rig.core.endEdit(kBand1Gain);
    EXPECT_TRUE(rig.core.canUndo()) << "a finished step that ends where the value is now";

    // Nor does it end the touch of a parameter that an open group sets, which the host hears once.
    rig.forgetCalls();
    rig.core.beginEditGroup();
    rig.core.setParameterAutomated(kBand2Gain, 0.7f);
    rig.core.endEdit(kBand2Gain);
    rig.core.endEdit(kBand2Gain);
    rig.core.setParameterAutomated(kBand2Gain, 0.8f);
    rig.core.endEditGroup();
    EXPECT_EQ(rig.hostCalls, (std::vector<HostCall>{{audioMasterBeginEdit, kBand2Gain},
                                                    {audioMasterAutomate, kBand2Gain, 0.7f},
                                                    {audioMasterAutomate, kBand2Gain, 0.8f},
                                                    {audioMasterEndEdit, kBand2Gain}}));
    rig.core.undo();
    EXPECT_EQ(rig.core.getParameter(kBand2Gain), 0.5f);
    // This takes back the drag of kBand1Gain, the only step left once the group is undone.
    rig.core.undo();
    EXPECT_FALSE(rig.core.canUndo());
}

TEST(EditHistory, OfTwoOverlappingGesturesOnlyTheOneThatMovedIsKept)
{
    CoreRig rig;
    // The gesture on the frequency encloses the one on the gain but moves nothing, so a single
    // undo empties the history.
    rig.core.beginEdit(kBand2Frequency);
    rig.drag(kBand2Gain, 0.9f);
    rig.core.endEdit(kBand2Frequency);

    rig.core.undo();
    EXPECT_EQ(rig.core.getParameter(kBand2Gain), 0.5f);
    EXPECT_FALSE(rig.core.canUndo());
}

} // namespace
} // namespace tonalith::test
