// Controllers reaching the effect through the host's event call: what they drive, what they only
// mark, and what they may never do (drive a non-parameter, read outside the map, crash).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "editor/frame/edit_state_frame.h"
#include "gui/platform/headless/headless_platform_factory.h"
#include "midi_effect_fixture.h"
#include "model/param_tag.h"

namespace {

class MidiEvents : public ::testing::Test, protected MidiEffectFixture {
protected:
    // Every test starts with a freshly built effect.
    void SetUp() override { build(); }

    void map(int controller, uint8_t parameter)
    {
        // The map byte is written through atomic_ref, so the store is a single atomic write.
        std::atomic_ref<uint8_t>(effect->getMidiMap()[controller]).store(parameter);
    }
    // Whether the editor was told of MIDI activity (and forgets it).
    bool activityShown() { return editor().parameterHandover().takeMidiEvent(); }
    // The engine holds the tick of the last MIDI event as a float, and the cast reads it back as a
    // tick count.
    uint32_t lastMidiTick() { return static_cast<uint32_t>(effect->getEngineValue(kMIDIEvents)); }
    uint32_t lastControllerTick()
    {
        return editor().notifications().lastControllerTick();
    }
};

TEST_F(MidiEvents, AControlChangeOnAnyChannelSetsItsParameterAndAutomatesIt)
{
    map(7, kOutputMix);
    // Status bytes 0xB0 to 0xBF are control changes on the 16 channels, and each channel must
    // behave the same.
    for (int channel = 0; channel < 16; ++channel) {
        effect->applied.clear();
        host.clear();
        MidiEventList list;
        list.add(static_cast<uint8_t>(0xB0 + channel), 7, 64);
        EXPECT_EQ(send(list), 1);

        // 64 / 127 is about 0.503937; this same value is applied to the effect and sent to the
        // host as automation.
        const float expected = static_cast<float>(64 / 127.0);
        EXPECT_EQ(effect->applied, (std::vector<AppliedValue>{{kOutputMix, expected}})) << "channel " << channel;
        EXPECT_FLOAT_EQ(effect->getParameter(kOutputMix), 0.503937f);
        const std::vector<HostCall> automated = automations();
        ASSERT_EQ(automated.size(), 1u) << "channel " << channel;
        EXPECT_EQ(automated[0].index, kOutputMix);
        EXPECT_EQ(automated[0].opt, expected);
    }
}

TEST_F(MidiEvents, ValueBytesSpanTheWholeParameterRange)
{
    map(1, kGainFB);
    MidiEventList list;
    // The value bytes 0 and 127 give exactly 0.0 and 1.0.
    list.add(0xB0, 1, 0).add(0xB0, 1, 127);
    send(list);
    EXPECT_EQ(effect->applied, (std::vector<AppliedValue>{{kGainFB, 0.0f}, {kGainFB, 1.0f}}));
}

TEST_F(MidiEvents, EveryMidiMessageShowsActivityButOnlyDrivenControllersMarkTheEditor)
{
    map(7, kOutputMix);
    struct Case {
        uint8_t status;
        bool drives;
    };
    const Case cases[] = {
        {0x90, false},  // note on
        {0xC3, false},  // program change
        {0xF2, false},  // song position
        {0xF8, false},  // clock
        {0xB3, true},
    };
    // Each message gets its own tick, so both tick readings can be matched to that one message.
    uint32_t tick = kStartTick;
    for (const Case& c : cases) {
        clock.set(++tick);
        effect->applied.clear();
        MidiEventList list;
        list.add(c.status, 7, 100);
        send(list);
        EXPECT_TRUE(activityShown()) << int(c.status);
        EXPECT_EQ(lastMidiTick(), tick) << int(c.status);
        EXPECT_EQ(effect->applied.empty(), !c.drives) << int(c.status);
        // Every status moves the MIDI tick, but only the control change 0xB3 moves the controller
        // tick.
        EXPECT_EQ(lastControllerTick() == tick, c.drives) << int(c.status);
    }
    // Four non-driving messages and one control change leave exactly one automation.
    EXPECT_TRUE(automations().size() == 1u);
}

TEST_F(MidiEvents, TickCountsAboveTwoToTheThirtyOneReadAsPositive)
{
    // 0xF0000000 is 4026531840, which is above 2^31; read as signed it would turn negative, so the
    // float must show the unsigned value.
    clock.set(0xF0000000u);
    MidiEventList list;
    list.add(0x90, 60, 100);
    send(list);
    EXPECT_EQ(effect->getEngineValue(kMIDIEvents), 4026531840.0f);
}

TEST_F(MidiEvents, OtherEventTypesAreSkippedWithoutActivity)
{
    map(1, kGainFB);
    MidiEventList list;
    // SysEx and type 0 events neither apply a value nor show activity.
    list.addOfType(kVstSysExType).addOfType(0);
    send(list);
    EXPECT_FALSE(activityShown());
    EXPECT_TRUE(effect->applied.empty());
}

TEST_F(MidiEvents, TheTapPadIsPressedOnlyByTheTopValueAndNeverAutomated)
{
    map(9, kTapPad);
    MidiEventList list;
    // Only 127 presses the pad (1.0), while 126 and 0 both release it (0.0); pad values reach the
    // effect but never reach host automation.
    list.add(0xB0, 9, 127).add(0xB0, 9, 126).add(0xB0, 9, 0);
    send(list);
    EXPECT_EQ(effect->applied, (std::vector<AppliedValue>{{kTapPad, 1.0f}, {kTapPad, 0.0f}, {kTapPad, 0.0f}}));
    EXPECT_TRUE(automations().empty());
}

TEST_F(MidiEvents, TheParameterUnderEditIgnoresItsControllerUntilTheEditEnds)
{
    HeadlessPlatformFactory windows;
    // The factory is a local, so it is cleared again at the end before it goes out of scope.
    setPlatformFactory(&windows);
    ASSERT_TRUE(editor().open(nullptr));
    map(20, kAmtTap2);
    map(21, kAmtTap3);
    // The tap 3 amount bar stands for its parameter while it is dragged.
    editor().getEditFrame()->beginEdit(kAmtTap2Display);
    MidiEventList list;
    list.add(0xB0, 20, 10).add(0xB0, 21, 20);
    send(list);
    // Controller 20, mapped to kAmtTap2, is dropped while kAmtTap2Display is being edited;
    // controller 21 still applies kAmtTap3 at 20/127.
    EXPECT_EQ(effect->applied, (std::vector<AppliedValue>{{kAmtTap3, static_cast<float>(20 / 127.0)}}));

    editor().getEditFrame()->endEdit(kAmtTap2Display);
    effect->applied.clear();
    send(list);
    // Once the edit ends, both controllers apply.
    EXPECT_EQ(effect->applied.size(), 2u);
    editor().close();
    setPlatformFactory(nullptr);
}

TEST_F(MidiEvents, OnlyHostParametersAndTheTapPadAreDrivenWhateverTheMapHolds)
{
    for (int entry = 0; entry < 256; ++entry) {
        map(5, static_cast<uint8_t>(entry));
        effect->applied.clear();
        host.clear();
        MidiEventList list;
        list.add(0xB0, 5, 64);
        send(list);

        // Entries below kNumParams apply and automate, kTapPad applies without automation, and
        // every other byte drives nothing.
        const bool parameter = entry < kNumParams;
        const bool tapPad = entry == kTapPad;
        ASSERT_EQ(effect->applied.size(), parameter || tapPad ? 1u : 0u) << "entry " << entry;
        if (!effect->applied.empty()) {
            EXPECT_EQ(effect->applied[0].tag, entry);
        }
        const std::vector<HostCall> automated = automations();
        ASSERT_EQ(automated.size(), parameter ? 1u : 0u) << "entry " << entry;
        if (parameter) {
            EXPECT_EQ(automated[0].index, entry);
        }
        // The map keeps what it was given, so settings files read back as they were written.
        EXPECT_EQ(effect->getMidiMap()[5], entry);
    }
}

TEST_F(MidiEvents, ControllersFrom120OnDriveNothing)
{
    // Controllers 120 to 126 are mapped and 127 is left unmapped; none of 120 to 127 may apply,
    // though activity still shows.
    for (int controller = 120; controller < 127; ++controller)
        map(controller, kGainFB);
    MidiEventList list;
    for (int controller = 120; controller < 128; ++controller)
        list.add(0xB0, static_cast<uint8_t>(controller), 64);
    send(list);
    EXPECT_TRUE(effect->applied.empty());
    EXPECT_TRUE(activityShown());
}

TEST_F(MidiEvents, DataBytesWithTheTopBitSetAreNeitherObeyedNorLearnt)
{
    map(7, kOutputMix);
    // 0x87 & 0x7F is 7, so this remaps controller 7 from kOutputMix to kGainFB; a handler that
    // dropped the top bit of 0x87 would then drive it.
    map(0x87 & 0x7F, kGainFB);
    MidiEventList list;
    // Each event carries a data byte with the top bit set: controller 0x87, value 0x80, or both
    // 0xFF.
    list.add(0xB0, 0x87, 64).add(0xB0, 7, 0x80).add(0xB0, 0xFF, 0xFF);
    send(list);
    EXPECT_TRUE(effect->applied.empty());
    EXPECT_TRUE(automations().empty());
    EXPECT_TRUE(activityShown());

    startLearning();
    send(list);
    // 128 means no controller was learnt, so none of these bytes was captured.
    EXPECT_EQ(effect->parameterModel().learnedController(), 128);
}

TEST_F(MidiEvents, BrokenEventRecordsDriveNothingAndCrashNothing)
{
    map(7, kOutputMix);
    // A null event list is accepted and answered 1.
    EXPECT_EQ(effect->processEvents(nullptr), 1);

    MidiEventList withNulls;
    // Null entries on either side of a valid event are skipped without stopping the loop.
    withNulls.addNull().add(0xB0, 7, 64).addNull();
    EXPECT_EQ(send(withNulls), 1);
    EXPECT_EQ(effect->applied.size(), 1u) << "the valid event between the null pointers still counts";
    EXPECT_TRUE(activityShown());

    effect->applied.clear();
    MidiEventList negative;
    negative.add(0xB0, 7, 64);
    VstEvents* record = negative.events();
    // A negative count processes nothing and shows no activity.
    record->numEvents = -1;
    EXPECT_EQ(effect->processEvents(record), 1);
    EXPECT_TRUE(effect->applied.empty());
    EXPECT_FALSE(activityShown());
}

TEST_F(MidiEvents, WhileLearningControllersAreCapturedNotObeyed)
{
    map(10, kGainFB);
    startLearning();
    MidiEventList list;
    // Only the control changes on controllers 10 and 11 can be learnt; the clock and note-on
    // messages with 12 and 13 are not, and the mapped controller 10 applies nothing while
    // learning.
    list.add(0xB0, 10, 64).add(0xB2, 11, 64).add(0xF8, 12, 0).add(0x90, 13, 64);
    send(list);
    EXPECT_TRUE(effect->applied.empty());
    EXPECT_EQ(effect->parameterModel().learnedController(), 11) << "the last controller wins; others are not captured";

    MidiEventList high;
    high.add(0xB0, 125, 1);
    send(high);
    EXPECT_EQ(effect->parameterModel().learnedController(), 125) << "learnt, though it can never be assigned";
}

}  // namespace
