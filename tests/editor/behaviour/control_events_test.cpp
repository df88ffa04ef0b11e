// What a report of a product control does to the effect and the host: the writes (automated or
// plain), the linked taps, the pan pair, the bars, MIDI learn, the edit under way, and a few whole
// gestures through the headless window.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "control_event_fixture.h"
#include "controls/filmstrip_knobs.h"
#include "controls/invisible_kick_button.h"
#include "controls/invisible_knob.h"
#include "controls/kick_buttons.h"
#include "controls/loop_buttons.h"
#include "controls/loop_selector_with_list.h"
#include "controls/margin_bar_knob.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"
#include "controls/vertical_bar_knobs.h"
#include "editor/behaviour/tap_row_views.h"
#include "host_bracket_faults.h"
#include "midi_effect_fixture.h"
#include "recording_update_applier.h"

namespace {

using ControlEvents = ControlEventFixture;

// Left button with Shift is the modifier that makes linked taps take the moved value itself rather
// than follow its change.
constexpr int32_t kLeftShift = kLButton | kShift;
constexpr int32_t kLeftAlt = kLButton | kAlt;

// One case of a tap-1 gain knob report: which taps are linked, the buttons held, and the gains and
// host automation order expected afterwards.
struct KnobLinkCase {
    const char* name;
    std::vector<int32_t> linkedTaps;
    int32_t buttons;
    // Tap gains after tap 1's knob went from 0.5 to 0.6, the taps starting at 0.5, with tap 3 at
    // 0.3 and tap 5 at 0.95.
    std::array<float, 8> gains;
    // Host indices in the order the host is told; 48 is the moved knob's own index, since it is
    // the only one left when no linked tap moves.
    std::vector<int32_t> automated;
};

// Worked through the first case: the knob rises by 0.1, so tap 3 goes 0.3 to 0.4 and tap 5 goes
// 0.95 to 1.05, clamped to 1.0. The linked taps are told (50, 52) before the moved one (48). With
// Shift alone they copy 0.6. Shift with Ctrl, or no button at all as from a wheel, still applies
// the change. Alt, alone or with Shift, leaves them as set.
const KnobLinkCase kKnobLinkCases[] = {
    {"ChangeMovesLinkedTapsAndClampsAtOne", {0, 2, 4}, kLButton,
     {0.6f, 0.5f, 0.4f, 0.5f, 1.0f, 0.5f, 0.5f, 0.5f}, {50, 52, 48}},
    {"WheelWithoutButtonAppliesTheChange", {0, 2, 4}, 0, {0.6f, 0.5f, 0.4f, 0.5f, 1.0f, 0.5f, 0.5f, 0.5f}, {50, 52, 48}},
    {"LeftShiftGivesTheValue", {0, 2, 4}, kLeftShift, {0.6f, 0.5f, 0.6f, 0.5f, 0.6f, 0.5f, 0.5f, 0.5f}, {50, 52, 48}},
    {"ShiftWithCtrlIsNoValueLink", {0, 2, 4}, kLeftShift | kControl,
     {0.6f, 0.5f, 0.4f, 0.5f, 1.0f, 0.5f, 0.5f, 0.5f}, {50, 52, 48}},
    {"AltKeepsLinkedTaps", {0, 2, 4}, kLeftAlt, {0.6f, 0.5f, 0.3f, 0.5f, 0.95f, 0.5f, 0.5f, 0.5f}, {48}},
    {"AltWithShiftKeepsThemToo", {0, 2, 4}, kLeftAlt | kShift,
     {0.6f, 0.5f, 0.3f, 0.5f, 0.95f, 0.5f, 0.5f, 0.5f}, {48}},
    {"OwnLinkOffMovesNoOther", {2, 4}, kLButton, {0.6f, 0.5f, 0.3f, 0.5f, 0.95f, 0.5f, 0.5f, 0.5f}, {48}},
};

// Runs every kKnobLinkCases entry on a freshly opened window, because each case builds its own
// fixture.
class KnobLinks : public ControlEventFixture, public ::testing::WithParamInterface<KnobLinkCase> {};

TEST_P(KnobLinks, MoveTheLinkedTapsAsTheModifiersSay)
{
    const KnobLinkCase& c = GetParam();
    // Zero-based taps 2 and 4 are the one-based taps 3 and 5 that the case comments name.
    for (int32_t tap = 0; tap < 8; ++tap)
        set(kGainTap0 + tap, tap == 2 ? 0.3f : (tap == 4 ? 0.95f : 0.5f));
    // Clears all eight links first, so only the case's own list is linked; the knob's own tap 0 is
    // linked only when the list holds 0.
    link(std::initializer_list<int32_t>{});
    for (int32_t tap : c.linkedTaps)
        set(kLinkTap0 + tap, 1.0f);

    // The report goes to tap 1's knob with the case's buttons, the way a gesture would carry them.
    report(controls().tapGainKnobs[0], 0.6f, c.buttons);

    for (int32_t tap = 0; tap < 8; ++tap)
        EXPECT_NEAR(engine(kGainTap0 + tap), c.gains[static_cast<size_t>(tap)], 1e-6f) << "tap " << tap + 1;
    // Compares order as well as content, because the vector equality is element by element.
    EXPECT_EQ(automatedIndices(), c.automated);
}

// Uses each case's name as the test name, so the names must stay unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(ControlEvents, KnobLinks, ::testing::ValuesIn(kKnobLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlEvents, AClampedLinkedTapDoesNotWinItsGapBack)
{
    link({0, 4});
    set(kGainTap0, 0.5f);
    set(kGainTap4, 0.95f);
    report(controls().tapGainKnobs[0], 0.6f);
    report(controls().tapGainKnobs[0], 0.5f);
    EXPECT_NEAR(engine(kGainTap4), 0.9f, 1e-6f);
}

// familyBase is the tag of tap 1 in a family of per-tap switches; the tests reach tap n by adding
// n to it.
struct SwitchLinkCase {
    const char* name;
    int32_t familyBase;
    float value;
    int32_t buttons;
    // Whether the linked tap ends at the reported value or stays at 0.
    bool linkedTapFollows;
};

// Only the exact left button plus Alt keeps the linked tap. Alt with Shift, or Alt without a
// button, still lets it follow. The filter type case shows the linked tap taking the same list
// item, 3/7, not an offset.
const SwitchLinkCase kSwitchLinkCases[] = {
    {"FilterOnFollows", kActiveFilter0, 1.0f, kLButton, true},
    {"FilterOnStaysWithLeftAlt", kActiveFilter0, 1.0f, kLeftAlt, false},
    {"FilterOnFollowsWithAltAndShift", kActiveFilter0, 1.0f, kLeftAlt | kShift, true},
    {"FilterOnFollowsWithAltAlone", kActiveFilter0, 1.0f, kAlt, true},
    {"FilterTypeTakesTheSameItem", kTypeFilter0, 3.0f / 7.0f, kLButton, true},
    {"PhaseFollowsByTheChange", kPhaseFilter0, 1.0f, kLButton, true},
    {"PhaseStaysWithLeftAlt", kPhaseFilter0, 1.0f, kLeftAlt, false},
    {"PhaseFollowsWithAltAndShift", kPhaseFilter0, 1.0f, kLeftAlt | kShift, true},
    {"ReverbSendOnFollows", kActiveRev0, 1.0f, kLButton, true},
};

class SwitchLinks : public ControlEventFixture, public ::testing::WithParamInterface<SwitchLinkCase> {};

TEST_P(SwitchLinks, FollowUnlessExactlyLeftAndAlt)
{
    const SwitchLinkCase& c = GetParam();
    // Taps 1 and 5 are linked and tap 6 is not, so one assertion catches a missing follow and
    // another catches a stray one.
    link({1, 5});
    set(c.familyBase + 1, 0.0f);
    set(c.familyBase + 5, 0.0f);
    set(c.familyBase + 6, 0.0f);

    // tapRowControls picks the family's row of controls; index 1 is the linked tap.
    report(tapRowControls(controls(), c.familyBase)[1], c.value, c.buttons);

    EXPECT_NEAR(engine(c.familyBase + 1), c.value, 1e-6f);
    EXPECT_NEAR(engine(c.familyBase + 5), c.linkedTapFollows ? c.value : 0.0f, 1e-6f);
    EXPECT_EQ(engine(c.familyBase + 6), 0.0f) << "an unlinked tap";
    // Every automation carries the reported value itself, so no tap is told a shifted or partial
    // value.
    for (const Automation& automation : automations())
        EXPECT_NEAR(automation.value, c.value, 1e-6f) << automation.index;
}

INSTANTIATE_TEST_SUITE_P(ControlEvents, SwitchLinks, ::testing::ValuesIn(kSwitchLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Left Shift turns tap 1's phase to 0 along with tap 0's, though the toggle ran from 1 to 0 in
// both.
TEST_F(ControlEvents, PhaseWithLeftShiftCopiesTheValue)
{
    link({0, 1});
    set(kPhaseFilter0, 1.0f);
    set(kPhaseFilter1, 1.0f);
    report(controls().tapModPhaseButtons[0], 0.0f, kLeftShift);
    EXPECT_EQ(engine(kPhaseFilter1), 0.0f);
}

// All times are in ms and converted with kMs, one 8000th of the buffer per ms.
struct DelayLinkCase {
    const char* name;
    float moved;   // ms of tap 1 before
    float linked;  // ms of tap 2 before
    float target;  // ms the slider of tap 1 points at
    int32_t buttons;
    float linkedAfter;  // ms
};

// Worked through: 200 to 300 is ×1.5, so 400 becomes 600. Shift adds the 100 instead, giving 500.
// A linked tap at 0 jumps to the target, 300. A moved tap at 0 gives ratio one, so 400 stays. 2000
// to 4000 is ×2, so 6000 would be 12000 but stops at the 8000 ms buffer. Alt leaves 400.
const DelayLinkCase kDelayLinkCases[] = {
    {"KeepsTheProportion", 200, 400, 300, kLButton, 600},
    {"LeftShiftAddsTheChange", 200, 400, 300, kLeftShift, 500},
    {"ATapAtZeroJoins", 200, 0, 300, kLButton, 300},
    {"FromZeroTheRatioIsOne", 0, 400, 300, kLButton, 400},
    {"StopsAtTheWholeBuffer", 2000, 6000, 4000, kLButton, 8000},
    {"AltKeepsTheLinkedTap", 200, 400, 300, kLeftAlt, 400},
};

// Each DelayLinkCase runs on its own freshly opened window.
class DelayLinks : public ControlEventFixture, public ::testing::WithParamInterface<DelayLinkCase> {};

TEST_P(DelayLinks, InTimeMode)
{
    const DelayLinkCase& c = GetParam();
    set(kTimeTempoSync, kTimeTiming);
    set(kZoomDelay, 5.0f);  // 8000 ms: the slider spans the whole buffer
    // Links taps 0 and 1 only; the display tags 0 and 1 are read back for them.
    link({0, 1});
    set(kDelayTimeTap0, c.moved * kMs);
    set(kDelayTimeTap1, c.linked * kMs);
    // Lets the window pick up the zoom before the report; otherwise the slider's span would not
    // match the buffer and target × kMs would land elsewhere.
    settle();

    report(controls().delayTimeBars[0], c.target * kMs, c.buttons);

    // The display is checked to within half a millisecond, allowing for rounding inside the
    // effect.
    EXPECT_NEAR(engine(kDelayDisplay0), c.target * kMs, 0.5f * kMs);
    EXPECT_NEAR(engine(kDelayDisplay1), c.linkedAfter * kMs, 0.5f * kMs);
    // The moved tap is told last, once its delay is final.
    const std::vector<int32_t> told = c.buttons == kLeftAlt ? std::vector<int32_t>{24} : std::vector<int32_t>{25, 24};
    EXPECT_EQ(automatedIndices(), told);
}

INSTANTIATE_TEST_SUITE_P(ControlEvents, DelayLinks, ::testing::ValuesIn(kDelayLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In the note modes a linked delay moves by the same amount as the held tap, not in proportion,
// unlike the time mode cases above.
TEST_F(ControlEvents, InNoteModesLinkedDelaysMoveByTheSameAmount)
{
    set(kTimeTempoSync, kNoteTiming);
    set(kCurrentTempo, 0.28125f);  // 120 BPM
    set(kZoomDelay, 18.0f);        // the whole buffer
    link({0, 1});
    set(kDelayTimeTap0, 0.125f);
    set(kDelayTimeTap1, 0.25f);
    settle();
    // Reads the display values after settle, since the note timing turns the stored values into
    // other display values.
    const float moved = engine(kDelayDisplay0), linked = engine(kDelayDisplay1);

    report(controls().delayTimeBars[0], 0.375f);

    // Guards against a report that moves nothing, which would make the equal-difference check pass
    // as 0 = 0.
    ASSERT_NE(engine(kDelayDisplay0), moved);
    EXPECT_NEAR(engine(kDelayDisplay1) - linked, engine(kDelayDisplay0) - moved, 1e-5f);
}

TEST_F(ControlEvents, ASliderBeyondTheBufferNeverTellsTheHostMoreThanOne)
{
    // Eleven bars shown while four fit: the slider's end lies far beyond the buffer's.
    set(kTimeTempoSync, kNoteTiming);
    set(kCurrentTempo, 0.28125f);
    set(kZoomDelay, 17.0f);
    settle();
    // A precondition: only four bars fit at 120 BPM, so the eleven shown reach past the buffer's
    // end.
    ASSERT_EQ(engine(kBarInTime), 4.0f);

    // The report puts the slider at its very end, beyond anything the buffer can hold.
    report(controls().delayTimeBars[0], 1.0f);

    ASSERT_FALSE(automations().empty());
    // Each value told to the host must stay within 0 to 1, whatever the slider's end maps to.
    for (const Automation& automation : automations()) {
        EXPECT_LE(automation.value, 1.0f) << automation.index;
        EXPECT_GE(automation.value, 0.0f) << automation.index;
    }
}

// linkPan 1 couples the two feedback pans; the left pan always goes 0.2 to 0.3, a change of +0.1.
struct PanCase {
    const char* name;
    float linkPan;
    float otherBefore;
    float otherAfter;
};

// 0.5 follows to 0.6, while 0.95 would reach 1.05 and stops at 1.0; unlinked, the right pan stays.
const PanCase kPanCases[] = {
    {"LinkedMovesTheOtherAlike", 1.0f, 0.5f, 0.6f},
    {"LinkedStopsAtOne", 1.0f, 0.95f, 1.0f},
    {"UnlinkedLeavesTheOther", 0.0f, 0.5f, 0.5f},
};

class PanPair : public ControlEventFixture, public ::testing::WithParamInterface<PanCase> {};

TEST_P(PanPair, FollowsTheMovedPan)
{
    const PanCase& c = GetParam();
    set(kLinkPanFB, c.linkPan);
    set(kPanLFB, 0.2f);
    set(kPanRFB, c.otherBefore);
    report(controls().feedbackPanLeftKnob, 0.3f, kLeftAlt);  // no modifier rule here
    EXPECT_NEAR(engine(kPanLFB), 0.3f, 1e-6f);
    EXPECT_NEAR(engine(kPanRFB), c.otherAfter, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(ControlEvents, PanPair, ::testing::ValuesIn(kPanCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each bar writes only its own parameter and sets the central display's edit page and shown page
// to the page that bar belongs to.
TEST_F(ControlEvents, BarsSetTheirParameterAloneAndShowTheirPage)
{
    struct Case {
        CControl* bar;
        int32_t parameter;
        int8_t page;
    };
    const Case cases[] = {
        {controls().gainBars[1], kGainTap1, 0},
        {controls().widthBars[7], kWidthTap7, 1},
        {controls().driveBars[2], kSaturationDrv2, 8},
        {controls().feedbackBars[0], kAmtTap0, 10},
    };
    // All eight taps are linked, so any linked follow by a bar would show up as an extra
    // automation.
    link({0, 1, 2, 3, 4, 5, 6, 7});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        // Clears the host record for each case, so the automation list holds this report alone.
        host.clear();
        report(c.bar, 0.7f);
        EXPECT_NEAR(engine(c.parameter), 0.7f, 1e-6f);
        EXPECT_EQ(automatedIndices(), std::vector<int32_t>{c.parameter}) << "bars move no linked tap";
        EXPECT_EQ(productEditor().centralDisplay().editPage(), c.page);
        EXPECT_EQ(productEditor().centralDisplay().shownPage(), c.page);
    }
}

// A tap knob switches the shown page to its family's page: drive 8, feedback 10, mod source 6.
TEST_F(ControlEvents, ATapKnobShowsItsFamilysPage)
{
    report(controls().tapDriveKnobs[3], 0.2f);
    EXPECT_EQ(productEditor().centralDisplay().shownPage(), 8);
    report(controls().tapFeedbackKnobs[0], 0.2f);
    EXPECT_EQ(productEditor().centralDisplay().shownPage(), 10);
    report(controls().tapModSourceKnobs[2], 0.2f);
    EXPECT_EQ(productEditor().centralDisplay().shownPage(), 6);
}

TEST_F(ControlEvents, ParametersAreAutomatedAndTheMeterModeNeverReachesTheHost)
{
    // Power, feedback mode and a link button each write their parameter with automation, in the
    // order reported.
    report(controls().powerButton, 0.0f);
    report(controls().feedbackModeButton, 2.0f);
    report(controls().tapLinkButtons[3], 1.0f);
    // The meter mode switch reaches the engine, which shows 0.5 afterwards, but no host
    // automation.
    report(controls().meterModeSwitch, 0.5f);
    EXPECT_EQ(automatedIndices(), (std::vector<int32_t>{kOnOff, kModeFB, kLinkTap3}));
    EXPECT_EQ(engine(kOnOff), 0.0f);
    EXPECT_EQ(engine(kModeFB), 2.0f);
    EXPECT_EQ(engine(kMeterMode), 0.5f);
    // No recorded host call of any opcode carries an index at or past kNumParams.
    for (const HostCall& call : host.calls())
        EXPECT_LT(call.index, kNumParams) << "opcode " << call.opcode;
}

// While the host sets the tempo, the drag area writes nothing and shows the engine's tempo again;
// in note timing it writes kCurrentTempo with automation.
TEST_F(ControlEvents, TheTempoDragAreaSnapsBackInSync)
{
    set(kTimeTempoSync, kSyncTiming);
    const float tempo = engine(kCurrentTempo);
    report(controls().tempoDragArea, 0.9f);
    EXPECT_TRUE(automations().empty());
    EXPECT_EQ(controls().tempoDragArea->getValue(), tempo);

    set(kTimeTempoSync, kNoteTiming);
    report(controls().tempoDragArea, 0.5f);
    EXPECT_EQ(automatedIndices(), std::vector<int32_t>{kCurrentTempo});
    EXPECT_EQ(engine(kCurrentTempo), 0.5f);
}

// A fixture for the MIDI learn tests; each learnController20 call leaves learn mode armed with
// controller 20 waiting to be assigned.
class Learning : public ControlEventFixture {
protected:
    // Learn mode on, and controller 20 moved while learning.
    void learnController20()
    {
        set(kMIDILearnZeqNimbar, 1.0f);
        MidiEventList midi;
        // 0xB0 is a MIDI control change on channel 1, here controller 20 at value 64.
        midi.add(0xB0, 20, 64);
        dispatch(effProcessEvents, 0, 0, midi.events());
        // Clears the host record, so the learn set-up adds nothing to the automations checked
        // afterwards.
        host.clear();
    }
};

TEST_F(Learning, AClickAssignsTheControllerAndSetsNothing)
{
    // Records what the window's refresh shows, so the test can see the knob brought back.
    RecordingUpdateApplier refreshed;
    productEditor().setUpdateApplier(&refreshed);
    learnController20();
    const float gain = engine(kGainTap0);

    // The click only picks the parameter that controller 20 learns; the 0.9 it reports is dropped.
    report(controls().tapGainKnobs[0], 0.9f);

    EXPECT_EQ(engine(kGainTap0), gain);
    EXPECT_EQ(effect->getMidiMap()[20], kGainTap0);
    EXPECT_EQ(engine(kMIDILearnZeqNimbar), 0.0f);
    EXPECT_TRUE(automations().empty());
    // The knob is brought back to the effect's value by the window's refresh.
    productEditor().idle();
    EXPECT_EQ(refreshed.shownValue(kGainTap0), gain);
    // Detaches the stack-held applier before it goes out of scope, so the editor keeps no pointer
    // to it.
    productEditor().setUpdateApplier(nullptr);
}

TEST_F(Learning, ABarLearnsItsParameter)
{
    learnController20();
    report(controls().gainBars[2], 0.9f);
    EXPECT_EQ(effect->getMidiMap()[20], kGainTap2);
}

// While learning, any of these action controls ends learn mode and does nothing else: parameters,
// zoom, MIDI map entry 30, edit page and graph mode all stay as set.
TEST_F(Learning, ActionsDoNothingWhileLearningAndEndIt)
{
    struct Case {
        CControl* control;
        float value;
    };
    const Case cases[] = {
        {controls().panicButton, 1.0f},      {controls().resetButtons[1], 1.0f},
        {controls().pageRightButton, 1.0f},  {controls().graphButton, 1.0f},
        {controls().resetMapButton, 1.0f},   {controls().zoomMinusButton, 1.0f},
        {controls().tapOnButtons[0], 0.0f},
    };
    set(kAmtTap0, 0.4f);
    set(kGainFB, 0.6f);
    set(kOnOffTap0, 1.0f);
    // A mapping the reset map button would clear if it acted.
    effect->getMidiMap()[30] = kOutputGain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->getTag());
        // Learning is armed again for each case, because each report ends it.
        learnController20();
        const float zoom = engine(kZoomDelay);
        report(c.control, c.value);
        EXPECT_EQ(engine(kMIDILearnZeqNimbar), 0.0f);
        EXPECT_EQ(engine(kAmtTap0), 0.4f);
        EXPECT_EQ(engine(kGainFB), 0.6f);
        EXPECT_EQ(engine(kOnOffTap0), 1.0f);
        EXPECT_EQ(engine(kZoomDelay), zoom);
        EXPECT_EQ(effect->getMidiMap()[30], kOutputGain);
        EXPECT_EQ(productEditor().centralDisplay().editPage(), 0);
        EXPECT_EQ(productEditor().centralDisplay().graphMode(), 0.0f);
        EXPECT_TRUE(automations().empty());
    }
    // The graph button's own value goes back to 0, matching the unchanged graph mode.
    EXPECT_EQ(controls().graphButton->getValue(), 0.0f) << "the graph button shows the view again";
}

// The parameter under edit, as a controller of the same parameter must leave it alone meanwhile.
TEST_F(ControlEvents, TheEditUnderWayIsTheParameterTheControlStandsFor)
{
    struct Case {
        CControl* control;
        int32_t parameter;
    };
    const Case cases[] = {
        {controls().gainBars[1], kGainTap1},
        {controls().lfoNumeratorButton, kFreqMod},
        {controls().zoomPlusButton, kZoomDelayPlus},
        {controls().tapGainKnobs[4], kGainTap4},
    };
    // kNumParams means that no parameter is under edit.
    EXPECT_EQ(productEditor().getParameterUnderEdit(), kNumParams);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->getTag());
        // Presses at the control's centre so the window's hit test lands on that control.
        const CPoint centre = centreOf(c.control);
        window().mouseDown(centre, kLButton);
        EXPECT_EQ(productEditor().getParameterUnderEdit(), c.parameter);
        window().mouseUp(centre, 0);
        // Releasing the button ends the edit, so the next case starts with none under edit again.
        EXPECT_EQ(productEditor().getParameterUnderEdit(), kNumParams);
    }
}

// A real drag through the window: the linked tap moves by the same amount, yet the host gets a
// single begin/end pair for index 48, the dragged knob.
TEST_F(ControlEvents, DraggingALinkedKnobBracketsEachAutomation)
{
    link({0, 2});
    set(kGainTap0, 0.5f);
    set(kGainTap2, 0.3f);
    const CPoint start = centreOf(controls().tapGainKnobs[0]);
    window().mouseDown(start, kLButton);
    // Moving 20 px up raises the knob; the first assertion after the drag checks that it rose.
    window().mouseMove(CPoint(start.x, start.y - 20), kLButton);
    window().mouseUp(CPoint(start.x, start.y - 20), 0);

    ASSERT_GT(engine(kGainTap0), 0.5f);
    EXPECT_NEAR(engine(kGainTap2) - 0.3f, engine(kGainTap0) - 0.5f, 1e-5f);
    EXPECT_EQ(hostBrackets(), (std::vector<std::string>{"begin 48", "end 48"}));
    // Linked taps are automated too, so indices are checked as a set of two, not as a list.
    for (int32_t index : automatedIndices())
        EXPECT_TRUE(index == kGainTap0 || index == kGainTap2) << index;
}

TEST_F(ControlEvents, ShiftDragAcrossTheDelaySlidersPaintsEachAndMovesTheLinkedTaps)
{
    set(kTimeTempoSync, kTimeTiming);
    set(kZoomDelay, 5.0f);
    // Taps 0 to 3 are linked; the drag paints taps 0 to 2, and tap 3 can only change by following
    // them.
    link({0, 1, 2, 3});
    for (int32_t tap = 0; tap < 4; ++tap)
        set(kDelayTimeTap0 + tap, 1000 * kMs);
    settle();
    const float unpainted = engine(kDelayDisplay3);

    const CPoint first = centreOf(controls().delayTimeBars[0]);
    window().mouseDown(first, kLeftShift);
    // Moves over the sliders of taps 1 and 2 with Shift held, painting each slider as it is
    // entered.
    for (int32_t tap = 1; tap < 3; ++tap)
        window().mouseMove(centreOf(controls().delayTimeBars[tap]), kLeftShift);
    window().mouseUp(centreOf(controls().delayTimeBars[2]), 0);

    // Each painted slider gets its own begin/end pair, closed before the next one opens.
    EXPECT_EQ(hostBrackets(),
              (std::vector<std::string>{"begin 24", "end 24", "begin 25", "end 25", "begin 26", "end 26"}));
    for (int32_t index : automatedIndices())
        EXPECT_TRUE(index >= kDelayTimeTap0 && index <= kDelayTimeTap3) << index;
    EXPECT_NE(engine(kDelayDisplay3), unpainted) << "tap 4 is linked and follows the painted ones";
}

// The default click ends the gesture at its press; the button still held over the delay bars
// afterwards paints none of them and leaves the host no bracket open.
TEST_F(ControlEvents, ACtrlDragEndingInTheDelayBarsRestoresTheDefaultInOneBracket)
{
    // The press is on the last delay bar; "above" lies 40 px left of it at the height of bar 6, so
    // the drag passes near bar 6 and comes back.
    const CPoint last = centreOf(controls().delayTimeBars[7]);
    const CPoint above(last.x - 40, centreOf(controls().delayTimeBars[6]).y);
    const float unpainted = engine(kDelayTimeTap6);
    host.clear();
    // Hovers over the bar before pressing, as a real pointer would.
    window().mouseMove(last);
    window().mouseDown(last, kLButton | kControl);
    window().mouseMove(above, kLButton | kControl);
    window().mouseMove(last, kLButton | kControl);
    window().mouseUp(last, kControl);

    // Only index 31 is bracketed, once, and the bracket checker finds no unmatched or nested
    // calls.
    EXPECT_EQ(hostBrackets(), (std::vector<std::string>{"begin 31", "end 31"}));
    EXPECT_EQ(hostBracketFaults(host.calls()), std::vector<std::string>{});
    // Bar 6 keeps its delay although the held button passed near it.
    EXPECT_EQ(engine(kDelayTimeTap6), unpainted);
}

TEST_F(ControlEvents, PickingAFilterTypeFromTheListSetsTheLinkedTapsToo)
{
    link({0, 3});
    set(kTypeFilter0, 0.0f);
    set(kTypeFilter3, 0.0f);
    // The first click opens the list; the second picks an item from it.
    CZeqNimbarLoopSelectorWithList* selector = controls().tapFilterTypeSelectors[0];
    const CRect closed = selector->getViewSize();
    window().mouseDown(centreOf(selector), kLButton);
    window().mouseUp(centreOf(selector), 0);
    ASSERT_TRUE(selector->isListOpen());
    // Items are read as laid out in a row, each as wide as the closed selector: the third item's
    // centre lies 2.5 widths from the left edge.
    const CPoint third(closed.left + 2 * closed.getWidth() + closed.getWidth() / 2, (closed.top + closed.bottom) / 2);
    window().mouseMove(third, 0);
    window().mouseDown(third, kLButton);
    window().mouseUp(third, 0);

    // The third item is index 2 of the types, stored as 2/7.
    EXPECT_NEAR(engine(kTypeFilter0), 2.0f / 7.0f, 1e-6f);
    EXPECT_NEAR(engine(kTypeFilter3), 2.0f / 7.0f, 1e-6f);
    // Here the moved tap is told before the linked one.
    EXPECT_EQ(automatedIndices(), (std::vector<int32_t>{kTypeFilter0, kTypeFilter3}));
}

}  // namespace
